#pragma once
// A help link: its own button opens `Url` in the system's browser.
#include "engine/core/Component.h"

#include <string>

namespace Norvik {

class helpWiki : public engine::Behaviour {
public:
    explicit helpWiki(std::string url = {}) : Url(std::move(url)) {}
    std::string Url;

    void OnClick();

protected:
    void Start() override;
};

} // namespace Norvik
