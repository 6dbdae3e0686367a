/*
 * Runs an endless chat in a routine that starts whenever the component is enabled. Each round
 * fills the upper lines at once, types the bottom one, moves on by one message and pauses.
 */
#include "game/ui/ChatTextEffect.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace Game {

namespace {

constexpr int kShortestPause = 3;
constexpr int kLongestPause = 4;

// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

void ChatTextEffect::Describe(Schema<ChatTextEffect>& schema) {
    schema.Required("textComponents", &ChatTextEffect::textComponents)
        .Required("messages", &ChatTextEffect::messages)
        .Field("letterDelay", &ChatTextEffect::letterDelay)
        .Check(&ChatTextEffect::FindProblem);
}

std::string ChatTextEffect::FindProblem() const {
    return textComponents.empty() || textComponents.size() > messages.size()
               ? "expected a line, and a message for each line"
               : "";
}

void ChatTextEffect::OnEnable() {
    // Two routines at once would write over each other's lines.
    effect.Stop();
    effect = StartRoutine(Chat());
}

Routine ChatTextEffect::Chat() {
    const size_t last = textComponents.size() - 1;
    // Wraps round the list: with 5 messages and a `messageIndex` of 4, the lines show messages 4,
    // 0 and 1.
    const auto messageOn = [this](size_t line) { return messages[(messageIndex + line) % messages.size()]; };
    while (true) {
        for (size_t line = 0; line < last; ++line) textComponents[line]->text = messageOn(line);
        co_await Type(textComponents[last], messageOn(last));
        // Moves on only after the typing is done, so a chat cut off halfway starts the same
        // message again.
        messageIndex = (messageIndex + 1) % messages.size();
        co_await Seconds(World::Current().GetRandom().Range(kShortestPause, kLongestPause + 1));
    }
}

Routine ChatTextEffect::Type(Ref<Text> line, std::string message) {
    line->text = "";
    for (size_t length = 1; length <= message.size(); ++length) {
        // Stops only where a whole character ends. For a two-byte character, length 1 is skipped
        // because byte 1 continues it. At the full length the index reads the string's closing
        // null, which lets the last piece through.
        if (ContinuesCharacter(message[length])) continue;
        line->text = message.substr(0, length);
        co_await Seconds(letterDelay);
    }
}

}  // namespace Game
