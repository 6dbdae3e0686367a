#include "engine/scene/SceneLoad.h"

#include "engine/content/Content.h"
#include "engine/content/Prefab.h"

namespace Engine {
namespace {

// How many files a scene needs is known only afterwards, so progress closes in on the end
// without reaching it: it is halfway after this many.
constexpr float kFilesAtHalfway = 30;

}  // namespace

SceneLoad::SceneLoad(Content& content, std::string sceneName)
    : content(content), name(std::move(sceneName)), filesBefore(content.FilesRead()), reader([this] {
          try {
              scene = this->content.Load<Prefab>("scenes/" + name);
          } catch (...) {
              failure = std::current_exception();
          }
          read = true;
      }) {}

float SceneLoad::Progress() const {
    if (done) return 1;
    if (read) return kReady;
    const auto files = static_cast<float>(content.FilesRead() - filesBefore);
    return kReady * files / (files + kFilesAtHalfway);
}

void SceneLoad::Wait() {
    if (reader.joinable()) reader.join();
}

std::shared_ptr<Prefab> SceneLoad::Finish() {
    Wait();
    if (failure) std::rethrow_exception(failure);
    done = true;
    return scene;
}

}  // namespace Engine
