#pragma once
// Base of the sorted views of an owned list. A view holds no state: each operation reads its store anew
// and returns a new list, leaving the store's order alone. Operations a view does not define give an
// empty list.
#include "engine/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvik::Player {

template <class T>
class PlayerSort {
public:
    using InfoPtr = std::shared_ptr<T>;
    using RxInfoPtr = std::shared_ptr<engine::ReactiveProperty<InfoPtr>>;
    using InfoList = std::vector<InfoPtr>;
    using RxInfoList = std::vector<RxInfoPtr>;

    virtual ~PlayerSort() = default;

    virtual InfoList GetInfoList() { return {}; }
    virtual InfoList GetInfoListByGrade(bool isAscend) { return Empty(isAscend); }
    virtual InfoList GetInfoListByEnv(bool isAscend) { return Empty(isAscend); }
    virtual InfoList GetInfoListByComposition(bool isAscend) { return Empty(isAscend); }
    virtual InfoList GetInfoListByAttack(bool isAscend) { return Empty(isAscend); }
    virtual InfoList GetInfoListByDefence(bool isAscend) { return Empty(isAscend); }
    virtual InfoList GetInfoListByGovern(bool isAscend) { return Empty(isAscend); }
    virtual InfoList GetInfoListByDay(bool isAscend) { return Empty(isAscend); }
    virtual InfoList GetInfoListByType(bool isAscend) { return Empty(isAscend); }
    virtual RxInfoList GetRxInfoList() { return {}; }
    virtual RxInfoList GetRxInfoListByComposition(bool isAscend) { return EmptyRx(isAscend); }
    virtual RxInfoList GetRxInfoListByComposition(std::int64_t uid, bool isAscend) {
        (void)uid;
        return EmptyRx(isAscend);
    }
    virtual RxInfoList GetRxInfoListByDay(bool isAscend) { return EmptyRx(isAscend); }
    virtual RxInfoList GetRxInfoListByEnv(bool isAscend) { return EmptyRx(isAscend); }
    virtual RxInfoList GetRxInfoListByGrade(bool isAscend) { return EmptyRx(isAscend); }
    virtual RxInfoList GetRxInfoListByType(bool isAscend) { return EmptyRx(isAscend); }

private:
    static InfoList Empty(bool) { return {}; }
    static RxInfoList EmptyRx(bool) { return {}; }
};

} // namespace Norvik::Player
