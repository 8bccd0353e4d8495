#pragma once
// The slots of a science leaf's fixed graph: each names the reinforcement row or technology it shows
// and links to the slots before and after it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Norvik::Science {

class ScienceNode : public engine::Behaviour {
public:
    std::vector<engine::Ref<ScienceNode>> m_parentList, m_childList;
    int sciId = 0;
};

} // namespace Norvik::Science
