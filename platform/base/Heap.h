#pragma once

namespace base {

/// For the whole process from now on: a block of 64 KiB or more that the heap's free room cannot serve gets memory
/// pages of its own, which go back to the system when it is freed, on whichever thread frees it. Otherwise the heap
/// raises that size to the largest such block freed so far, and a block made on one thread keeps its room in that
/// thread's share of the heap. Freeing such a block costs its thread the unmapping, about a millisecond for a large
/// picture, so the game's thread leaves the pixels that it has uploaded to a worker (`freeElsewhere`). Called once, at
/// start-up.
void mapLargeBlocksApart();

/// Gives the pages that freed blocks leave back to the system. A freed block stays with the process, and a hole between
/// blocks in use is filled only by a later block that fits it, so after a scene of many large pictures and sounds the
/// process would keep most of their size. A page given back costs a page fault when it is used again. It holds each
/// share of the heap while it visits it, so only the game's thread calls it, between scenes.
void returnFreedMemory();

}  // namespace base
