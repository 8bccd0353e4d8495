#pragma once
// A back handler: windows, dialogs and scenes perform their back action here (close, leave the scene).
namespace Norvik {

class IBackButtonStack {
public:
    virtual ~IBackButtonStack() = default;
    virtual void PlayBackButton() = 0;
};

} // namespace Norvik
