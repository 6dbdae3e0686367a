// Leaks on purpose, once through SDL and once through its mixer, so that tools/sanitize can show that the
// leak check sees leaks of ours that pass through a system library, and names the function that made them.
// It leaks nothing else: it shuts SDL and the mixer down before it ends.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace {

// Opened and never closed.
[[gnu::noinline]] bool LeakThroughSdl() {
    static const char kBytes[] = "never read";
    return SDL_RWFromConstMem(kBytes, sizeof kBytes) != nullptr;
}

// Decoded and never freed.
[[gnu::noinline]] bool LeakThroughMixer(const char* clip) {
    return Mix_LoadWAV_RW(SDL_RWFromFile(clip, "rb"), SDL_TRUE) != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: leak_probe CLIP.ogg\n");
        return 2;
    }
    // No sound card is needed to decode.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "No mixer: %s\n", SDL_GetError());
        return 2;
    }
    const bool leaked = LeakThroughSdl() && LeakThroughMixer(argv[1]);
    if (!leaked) std::fprintf(stderr, "Nothing to leak: %s\n", SDL_GetError());
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return leaked ? 0 : 2;
}
