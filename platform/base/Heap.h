#pragma once

namespace base {

/// Gives the pages that freed blocks leave back to the system. A freed block stays with the process, and a hole between
/// blocks in use is filled only by a later block that fits it, so after a scene of many large pictures and sounds the
/// process would keep most of their size. A page given back costs a page fault when it is used again. It holds each
/// share of the heap while it visits it, so only the game's thread calls it, between scenes.
void returnFreedMemory();

}  // namespace base
