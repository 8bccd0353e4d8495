// The race war's medal panel: the empire's medal count and the way into the medal exchange.
#include "war/WarRaceMedal.h"

#include "war/CampaignUi.h"
#include "war/MedalExchangeWindow.h"
#include "war/WarRaceParts.h"

#include "player/PlayerEmpire.h"

#include "engine/core/GameObject.h"

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;

void WarRaceMedal::Start() {
    SetText(m_medalTitle, Term("title_medal_exchange"));
    Wire<WarRaceMedal>(m_btnMedalExchange, *this, [](WarRaceMedal& me) { me.OnClick_MedalExchange(); });
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        // The handler holds a Ref and looks the panel up at each call, so an info change that
        // arrives after the panel is gone does nothing.
        engine::Ref<WarRaceMedal> self(this);
        empire->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
            // An empty info record leaves the last count on screen instead of showing zero.
            if (auto* me = self.Get(); me && info) me->UpdateMedal(info->medal);
        }).AddTo(*this);
    }
}

// Without a UIMover on the panel nothing slides and `completed` runs at once, inside this call.
void WarRaceMedal::Show(std::function<void()> completed) { SlideIn(gameObject(), std::move(completed)); }

void WarRaceMedal::Close(std::function<void()> completed) { SlideOut(gameObject(), std::move(completed)); }

void WarRaceMedal::UpdateMedal(int medal) { SetText(m_medalNum, Grouped(medal)); }

// The click sound plays even when no exchange window is set; only the opening is skipped.
void WarRaceMedal::OnClick_MedalExchange() { OpenMedalExchange(m_medalExchange.Get()); }

} // namespace Norvik::War
