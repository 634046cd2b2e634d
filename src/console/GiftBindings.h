#pragma once
// Console bindings of the offline reward and the gift box: `get`/`set` paths "cdkeyInput" (the
// gift-code field), "CdkeyReward.<field>" and "OffLineReward.<field>" (the fields of the scene's
// instance, and the daily counters), and `call` for their operations ("OffLineReward.GetWebTime",
// "CdkeyReward.BtnClick", "CdkeyReward.OnlineReward 2", "NetworkTime.InitTime", ...).
namespace gs {

void RegisterGiftBindings();

}  // namespace gs
