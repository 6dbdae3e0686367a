/*
 * Edits one line of text from the frame's keystrokes while the field has focus. A press gives
 * focus, and OnUpdate then feeds typed text to Insert and other keys to Edit. Both of these, like
 * SetText, change the text through Replace, which keeps the string, caret, label and placeholder
 * in agreement. The caret must never exceed the number of characters.
 */
#include "engine/ui/TextField.h"

#include "engine/content/Schema.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Engine {

namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::Describe(Schema<TextField>& schema) {
    schema.Required("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("text", &TextField::text)
        .Field("characterLimit", &TextField::characterLimit)
        .Field("onValueChanged", &TextField::onValueChanged)
        .Field("onSubmit", &TextField::onSubmit)
        .Handler("SetText", &TextField::SetText);
}

void TextField::SetText(const std::string& value) {
    const std::u32string characters = FromUtf8(value);
    // `characterLimit` isn't applied here; it bounds typing, in Insert.
    Replace(characters, characters.size());
}

void TextField::OnEnable() {
    // Brings the label and placeholder in line with the stored text. As that text stays the same,
    // `onValueChanged` is not invoked.
    SetText(text);
}

void TextField::OnDisable() {
    SetFocused(false);
}

void TextField::OnPointerDown(const PointerEvent&) {
    if (!AlphaGroup::AllowsInteraction(GetNode())) return;
    SetFocused(true);
    // OnUpdate can see this same press later in the frame, and without the mark would take it for
    // one elsewhere and drop the focus.
    focusFrame = Time::Frame();
    caret = FromUtf8(text).size();
}

void TextField::SetFocused(bool value) {
    // Each gain of focus must be matched by one loss, or `textReaders` would drift. OnDisable
    // relies on this when the field had no focus.
    if (isFocused == value) return;
    isFocused = value;
    Input::Current().textReaders += value ? 1 : -1;
    if (label) label->caret.reset();
}

void TextField::OnUpdate() {
    if (!isFocused) return;
    const Input& input = Input::Current();
    if (input.WasPointerPressed() && focusFrame != Time::Frame()) return SetFocused(false);

    for (const Keystroke& stroke : input.Keystrokes()) {
        stroke.key == Key::None ? Insert(stroke.text) : Edit(stroke.key);
        // Return, Escape or a listener may have ended the focus, and the rest of the frame's
        // keystrokes are then not for this field.
        if (!isFocused) return;
    }
    const bool isCaretLit = std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2;
    label->caret = isCaretLit ? std::optional(caret) : std::nullopt;
}

void TextField::Insert(const std::string& typed) {
    std::u32string characters = FromUtf8(text);
    // Never below zero, even if SetText left more characters than the limit. With a limit of 64
    // and 62 characters, typing "abcd" adds "ab" and moves the caret by 2.
    const size_t room = characterLimit - std::min(characterLimit, characters.size());
    const std::u32string added = FromUtf8(typed).substr(0, room);
    Replace(characters.insert(caret, added), caret + added.size());
}

void TextField::Edit(Key key) {
    std::u32string characters = FromUtf8(text);
    if (key == Key::Backspace && caret > 0) Replace(characters.erase(caret - 1, 1), caret - 1);
    // At the end of the text this erases nothing, so Replace finds no change.
    if (key == Key::Delete) Replace(characters.erase(caret, 1), caret);
    if (key == Key::Left && caret > 0) --caret;
    if (key == Key::Right && caret < characters.size()) ++caret;
    if (key == Key::Home) caret = 0;
    if (key == Key::End) caret = characters.size();
    if (key == Key::Return || key == Key::Escape) SetFocused(false);
    // Comes after the focus is given up, and passes a copy, so a listener may clear the field
    // without altering the string it was given.
    if (key == Key::Return) onSubmit.Invoke(std::string(text));
}

void TextField::Replace(const std::u32string& characters, size_t newCaret) {
    const std::string newText = ToUtf8(characters);
    const bool isChanged = std::exchange(text, newText) != newText;
    caret = newCaret;
    label->text = text;
    if (placeholder) placeholder->SetActive(text.empty());
    // Last, when all state is settled: a listener that calls SetText runs a full Replace of its
    // own, and nothing here overwrites its result.
    if (isChanged) onValueChanged.Invoke(newText);
}

}  // namespace Engine
