// How the process treats its heap.
#pragma once

namespace Engine {

// Makes the allocator keep freed memory for reuse. By default it hands large blocks back to the system at
// once, and touching fresh pages for the next mesh costs many times more than cutting it.
// Call it once, before any other thread starts.
void KeepFreedMemory();

}  // namespace Engine
