// A decorative chat: its lines scroll through a list of messages, and the bottom one is typed out.
#pragma once

#include "game/Prelude.h"

namespace Game {

class ChatTextEffect : public Component {
public:
    static void Describe(Schema<ChatTextEffect>& schema);

    // Top to bottom. There must be at least as many messages.
    std::vector<Ref<Text>> textComponents;
    std::vector<std::string> messages;
    float letterDelay = 0.05f;

private:
    void OnStart() override { messageIndex = 0; }
    void OnEnable() override;

    Routine Chat();
    Routine Type(Ref<Text> line, std::string message);
    std::string FindProblem() const;

    RoutineHandle effect;
    // The message on the top line.
    size_t messageIndex = 0;
};

}  // namespace Game
