// Switches depth writing for a see-through object. Only the renderer's own instances of its materials
// change, and only those with a "_Color".
#pragma once

namespace Engine {
class Renderer;
}

namespace Zamtor::Runtime::RendererExtensions {

void EnableZWrite(Engine::Renderer& renderer);
// Also draws the materials after those that write depth.
void DisableZWrite(Engine::Renderer& renderer);

}  // namespace Zamtor::Runtime::RendererExtensions
