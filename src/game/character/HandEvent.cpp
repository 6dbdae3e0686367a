/*
 * Republishes three handlers, callable by name, as global events without data. HandAttack listens
 * for them to open and close a punch. AttackFinish goes out under another name, HandFinish.
 */
#include "game/character/HandEvent.h"

#include "engine/content/Schema.h"
#include "game/flow/EventCenter.h"

namespace Game {

void HandEvent::Describe(Schema<HandEvent>& schema) {
    schema.Handler("HandAttack", &HandEvent::HandAttack)
        .Handler("HandBack", &HandEvent::HandBack)
        .Handler("AttackFinish", &HandEvent::AttackFinish);
}

void HandEvent::HandAttack() {
    EventCenter::TriggerEvent(EventName::HandAttack);
}

void HandEvent::HandBack() {
    EventCenter::TriggerEvent(EventName::HandBack);
}

void HandEvent::AttackFinish() {
    EventCenter::TriggerEvent(EventName::HandFinish);
}

}  // namespace Game
