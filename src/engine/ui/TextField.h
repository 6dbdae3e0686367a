// One line of text that the player can edit. A press on it gives it the keyboard; Return, Escape or a
// press elsewhere takes the keyboard away.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Text;
enum class Key;

class TextField : public Component, public PressHandler {
public:
    const std::string& GetText() const { return text; }
    // Tells `onValueChanged` if it is a new text.
    void SetText(const std::string& value);

    void OnPointerDown(const PointerEvent& event) override;
    static void Describe(Schema<TextField>& schema);

    // Shows the text.
    Ref<Text> label;
    // Active while the text is empty.
    Ref<Node> placeholder;
    size_t characterLimit = 64;
    Callbacks<std::string> onValueChanged;
    // When Return is pressed.
    Callbacks<std::string> onSubmit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void SetFocused(bool value);
    void Insert(const std::string& typed);
    void Edit(Key key);
    void Replace(const std::u32string& characters, size_t newCaret);

    std::string text;
    bool isFocused = false;
    uint64_t focusFrame = 0;
    // Counts characters, not bytes.
    size_t caret = 0;
};

}  // namespace Engine
