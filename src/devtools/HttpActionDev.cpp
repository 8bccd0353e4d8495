#include "devtools/HttpActionDev.h"

namespace Norvik::Network {

HttpAction_Dev_AddCash::HttpAction_Dev_AddCash(engine::Ref<engine::Behaviour> owner, int count) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("mutation").SetMethod("Empire_AddResources");
    DataParams.AddParam("Credit", count);
}

HttpAction_Dev_Free_MedalAdd::HttpAction_Dev_Free_MedalAdd(engine::Ref<engine::Behaviour> owner, int count) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("mutation").SetMethod("Empire_AddResources");
    DataParams.AddParam("Medal", count);
}

HttpAction_Dev_GiftSend::HttpAction_Dev_GiftSend(engine::Ref<engine::Behaviour> owner, int itemId, int itemCnt) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("mutation").SetMethod("GiftSendBySystem");
    DataParams.AddParam("ItemID", itemId);
    DataParams.AddParam("ItemCnt", itemCnt);
}

HttpAction_Dev_Hamster::HttpAction_Dev_Hamster(engine::Ref<engine::Behaviour> owner, int gremlinId) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("mutation").SetMethod("Gremlin_AddTempGremlin");
    DataParams.AddParam("GremlinID", gremlinId);
}

HttpAction_Dev_Shop_FreeAdd::HttpAction_Dev_Shop_FreeAdd(engine::Ref<engine::Behaviour> owner, int itemId, int itemCnt) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("mutation").SetMethod("InventoryItemAdd");
    DataParams.AddParam("ItemID", itemId);
    DataParams.AddParam("ItemCnt", itemCnt);
}

} // namespace Norvik::Network
