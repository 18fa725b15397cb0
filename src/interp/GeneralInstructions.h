#pragma once

// The instructions that act on the input buffer, on how what is received is read, and on the time of a line.

namespace orvandel {

class Clock;
class Device;
class InputBuffer;
class InstructionTable;
class Link;
class Plot;
class PlotTime;
class Prompts;
struct InputOptions;

void addQueueInstructions(InstructionTable& table, InputBuffer& rawdatain, Link& link);
void addDataFormatInstructions(InstructionTable& table, InputOptions& options);
void addTimeInstructions(InstructionTable& table, PlotTime& time, const Clock& clock, Plot& plot,
                         Device& device);
void addBellInstruction(InstructionTable& table, Prompts& prompts);

} // namespace orvandel
