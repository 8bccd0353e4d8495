#pragma once
// What a screen walk checks on every screen it reaches: each visible label (active in the hierarchy,
// enabled) shows a text, never the missing-term fallback nor nothing, and each opened window lies within
// the reference screen. Findings name the screen and the object path, so one run lists every fault.
// A feature's screens join the walk with one function each that opens the screen through its own
// buttons and calls `Labels` / `Fits` on what it shows.
#include "walk/LookAudit.h"

#include "core/HelperScreen.h"
#include "core/TermLookup.h"
#include "ui/DialogBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace walk {

// The reference screen the layouts are made for (landscape), in screen pixels from the lower-left corner;
// the client's default screen is this size and its canvases draw at scale 1 on it.
inline engine::Rect ReferenceScreen() { return {0, 0, Norvik::HelperScreen::WIDTH, Norvik::HelperScreen::HEIGHT}; }

// "Root/Panel/Title": the names from the scene root down to `go`.
inline std::string PathOf(const engine::GameObject& go) {
    std::vector<std::string> names;
    for (const engine::Transform* t = &go.transform(); t; t = t->parent()) names.push_back(t->gameObject().GetName());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

// Whether `label` is the text or the placeholder of an input field: those are empty until typed into.
inline bool IsInputText(const engine::Text& label) {
    for (const engine::Transform* t = label.transform().parent(); t; t = t->parent()) {
        if (auto* input = t->gameObject().GetComponent<engine::InputField>())
            return input->textComponent() == &label || input->placeholder() == static_cast<const engine::Graphic*>(&label);
    }
    return false;
}

// Whether `label` is the title or subtitle of a dialog: a question that has only a note leaves both empty.
inline bool IsDialogHeading(const engine::Text& label) {
    for (const engine::Transform* t = label.transform().parent(); t; t = t->parent()) {
        if (auto* dialog = t->gameObject().GetComponent<Norvik::DialogBase>())
            return dialog->GetTitleLabel() == &label || dialog->GetSubTitleLabel() == &label;
    }
    return false;
}

class ScreenAudit {
public:
    // Every visible label under `root` (itself included) must show a text that is not the fallback.
    // Returns how many labels were looked at, so a walk can tell an audit of nothing from a clean one.
    int Labels(const std::string& screen, engine::GameObject& root) {
        int seen = 0;
        for (auto* label : VisibleLabels(root)) {
            ++seen;
            const std::string& text = label->text();
            if (text.find(Norvik::TermLookup::kMissing) != std::string::npos && IsFallback(text))
                Add(screen, label->gameObject(), "shows the missing-term fallback \"" + text + "\"");
            else if (IsBlank(text) && !IsInputText(*label) && !IsDialogHeading(*label))
                Add(screen, label->gameObject(), "shows an empty label");
        }
        return seen;
    }

    // The labels under `root` (itself included) that are shown: active in the hierarchy and enabled.
    static std::vector<engine::Text*> VisibleLabels(engine::GameObject& root) {
        std::vector<engine::Text*> out;
        for (auto* label : root.GetComponentsInChildren<engine::Text>(false))
            if (label->gameObject().activeInHierarchy() && label->enabled()) out.push_back(label);
        return out;
    }

    // The window's rectangle lies within the screen rectangle `screen` (world units of its canvas).
    void Fits(const std::string& screenName, const engine::GameObject& window, engine::Rect screen) {
        const auto* rt = window.rectTransform();
        if (!rt) return;
        const engine::Rect r = rt->WorldRect();
        constexpr float slack = 0.5f;
        if (r.x < screen.x - slack || r.y < screen.y - slack || r.xMax() > screen.xMax() + slack || r.yMax() > screen.yMax() + slack) {
            std::ostringstream s;
            s << "window rectangle (" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ") leaves the screen (" << screen.x
              << ", " << screen.y << ", " << screen.width << " x " << screen.height << ")";
            Add(screenName, window, s.str());
        }
    }

    // Draws `world` offscreen from now on, measuring its labels with the drawing fonts; before the first
    // screen is built, so layouts see the sizes that are drawn. Ends with `EndLook`, before the world.
    void StartLook(engine::World& world);
    void EndLook();
    // The look check on what the world shows now (see LookAudit.h); findings on the allow-list of known
    // faults are counted apart. A `shot` name saves the frame as <shot>.png in the screenshot folder.
    void Look(const std::string& screen, const std::string& shot = "");
    int LookedAt() const { return m_looked; }
    int Allowed() const { return m_allowed; }

    const std::vector<std::string>& Findings() const { return m_findings; }
    std::string Report() const {
        std::string out;
        for (const auto& f : m_findings) out += "  " + f + "\n";
        return out;
    }

private:
    // "unknown" alone, or an "unknown" word standing in a composed text ("unknown (required)").
    static bool IsFallback(const std::string& text) {
        const std::string missing(Norvik::TermLookup::kMissing);
        for (std::size_t at = text.find(missing); at != std::string::npos; at = text.find(missing, at + 1)) {
            const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
            const std::size_t end = at + missing.size();
            const bool endsWord = end >= text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
            if (startsWord && endsWord) return true;
        }
        return false;
    }
    static bool IsBlank(const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
    }
    void Add(const std::string& screen, const engine::GameObject& go, const std::string& problem) {
        const std::string line = screen + ": " + PathOf(go) + ": " + problem;
        if (std::find(m_findings.begin(), m_findings.end(), line) == m_findings.end()) m_findings.push_back(line);
    }

    std::vector<std::string> m_findings;
    // Shared, not unique: the areas that use this audit without the look check never link its drawing,
    // and an empty shared pointer needs no destructor of its own.
    std::shared_ptr<LookAudit> m_look;
    int m_looked = 0;
    int m_allowed = 0;
};

} // namespace walk
