#include "engine/json/ReplyStorage.h"

#include <boost/json/memory_resource.hpp>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace engine::json {
namespace {

struct Block {
    void* data;
    std::size_t size;
};

// The blocks of arenas that are gone, kept up to `kReplyBlocksKept` bytes; larger ones go back to the system.
class BlockPool {
public:
    // A kept block of at least `size` bytes (the smallest such), or a new one of exactly `size`.
    Block Take(std::size_t size) {
        {
            std::lock_guard lock(m_mutex);
            auto best = m_blocks.end();
            for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it) {
                if (it->size >= size && (best == m_blocks.end() || it->size < best->size)) best = it;
            }
            if (best != m_blocks.end()) {
                const Block block = *best;
                m_blocks.erase(best);
                m_kept -= block.size;
                return block;
            }
        }
        return Block{::operator new(size), size};
    }

    void Give(Block block) {
        {
            std::lock_guard lock(m_mutex);
            if (m_kept + block.size <= kReplyBlocksKept) {
                m_blocks.push_back(block);
                m_kept += block.size;
                return;
            }
        }
        ::operator delete(block.data);
    }

    std::size_t Kept() {
        std::lock_guard lock(m_mutex);
        return m_kept;
    }

private:
    std::mutex m_mutex;
    std::vector<Block> m_blocks;
    std::size_t m_kept = 0;
};

BlockPool& Pool() {
    static BlockPool* pool = new BlockPool;   // never destroyed: arenas may outlive static destruction
    return *pool;
}

// Hands out memory front to back and frees nothing before it is destroyed, as a reply's tree is read
// once and dropped whole; its blocks then go back to the pool.
class RecyclingArena final : public boost::json::memory_resource {
public:
    RecyclingArena() = default;
    RecyclingArena(const RecyclingArena&) = delete;
    RecyclingArena& operator=(const RecyclingArena&) = delete;
    ~RecyclingArena() override {
        for (const Block& block : m_blocks) Pool().Give(block);
    }

private:
    static constexpr std::size_t kFirstBlock = 64u << 10;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (void* p = Carve(bytes, alignment)) return p;
        // A block twice the last, and large enough for the request in any case.
        const std::size_t size = std::max(m_nextSize, bytes + alignment);
        m_nextSize = size * 2;
        const Block block = Pool().Take(size);
        m_blocks.push_back(block);
        m_at = static_cast<char*>(block.data);
        m_left = block.size;
        return Carve(bytes, alignment);
    }

    void do_deallocate(void*, std::size_t, std::size_t) override {}

    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override { return this == &other; }

    void* Carve(std::size_t bytes, std::size_t alignment) {
        if (!m_at) return nullptr;
        const auto at = reinterpret_cast<std::uintptr_t>(m_at);
        const std::size_t pad = (alignment - at % alignment) % alignment;
        if (pad + bytes > m_left) return nullptr;
        char* p = m_at + pad;
        m_at = p + bytes;
        m_left -= pad + bytes;
        return p;
    }

    std::vector<Block> m_blocks;
    char* m_at = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nextSize = kFirstBlock;
};

} // namespace

boost::json::storage_ptr MakeReplyStorage() { return boost::json::make_shared_resource<RecyclingArena>(); }

std::size_t KeptReplyBlockBytes() { return Pool().Kept(); }

} // namespace engine::json
