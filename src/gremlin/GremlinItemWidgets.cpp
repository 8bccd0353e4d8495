#include "gremlin/GremlinItemWidgets.h"

#include "core/HelperNumber.h"

namespace Norvik::Gremlin {

std::string CompareText(const std::string& valueText, int difference) {
    if (difference == 0) return valueText;
    return valueText + (difference < 0 ? " (<color=red>" : " (<color=green>") + HelperNumber::ToSign(difference) + "</color>)";
}

} // namespace Norvik::Gremlin
