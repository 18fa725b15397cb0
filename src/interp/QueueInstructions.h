#pragma once

// The instructions that act on the input buffer, and on how what is received is read.

namespace orvandel {

class InputBuffer;
class InstructionTable;
struct InputOptions;

void addQueueInstructions(InstructionTable& table, InputBuffer& rawdatain);
void addDataFormatInstructions(InstructionTable& table, InputOptions& options);

} // namespace orvandel
