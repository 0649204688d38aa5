#pragma once

namespace kinemol {

// Marks the upper halves of the AVX registers clean. Code built for SSE (the engine is, for every
// x86-64 processor) pays on many processors for every instruction while those halves hold
// something: toolkits and libraries draw with AVX and leave them dirty, and a step that follows
// such drawing ran almost twice as long. The instruction changes no value the program holds; on
// a processor without AVX, and on other processors, this does nothing.
void ZwolnijRejestryAvx();

}  // namespace kinemol
