# Shared compile options: warnings and sanitizers come from one INTERFACE target.
add_library(norvik_options INTERFACE)
target_compile_options(norvik_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# GCC 12 reports overlaps that cannot happen (-Wrestrict) in std::string assignments once the release
# build's -O3 inlines them (GCC bug 105329, fixed in 13); every report so far was one of these.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(norvik_options INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()
if(NORVIK_SANITIZE STREQUAL "address")
  target_compile_options(norvik_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(norvik_options INTERFACE -fsanitize=address,undefined)
  if(NORVIK_FUZZ)
    # The fuzz targets are built in the sanitized tree: every library carries libFuzzer's coverage (the
    # test programs run with it too; the fuzz targets link the fuzzer's main themselves). clang 14 reports
    # a false function-type mismatch when a coroutine frame is resumed, hence no "function" check.
    target_compile_options(norvik_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
  endif()
elseif(NORVIK_SANITIZE STREQUAL "thread")
  # -Wno-tsan: Asio's fenced blocks warn in every file that includes it; its queues are mutex-guarded.
  target_compile_options(norvik_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
  target_link_options(norvik_options INTERFACE -fsanitize=thread)
endif()

find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto SSL)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)

# Collects the sources of a folder tree; new files are picked up on the next build.
function(norvik_glob_sources out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${files} PARENT_SCOPE)
endfunction()
