#pragma once
// The view a window or cell draws into: the object with its widgets, which the scene builder hands over.
#include "engine/core/Object.h"

namespace Norvik {

template <class View>
class WithView {
public:
    View* GetView() const { return m_view.Get(); }

    engine::Ref<View> m_view;
};

} // namespace Norvik
