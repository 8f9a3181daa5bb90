// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_arduino.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "core/version.h"
#include "segcode/library/code_table.h"
#include "segcode/library/digit_kind.h"
#include "segcode/library/frames.h"
#include "segcode/library/input_error.h"
#include "segcode/library/limits.h"
#include "segcode/library/serial_link.h"

namespace segcode {

namespace {

// What each protocol needs beyond its pins: the bytes of one buffer position in the chip's
// memory, the most positions it holds, and its code.
struct Protocol {
    // Compared letter for letter with the chip's protocol. The head and the board constants also
    // branch on this name, so a renamed protocol has to change there too.
    std::string_view name;
    std::string_view what; // for the first lines
    unsigned rowBytes;     // 0: the board's own rows
    // Counted in positions of rowBytes bytes: the writer multiplies the two and compares the
    // product with the bytes the board needs.
    std::size_t mostPositions;
    // Goes into the sketch as it stands. Together with the commands it has to define chipBegin()
    // and chipWrite(buffer), the two functions the endings call, and it may use the pin names and
    // kBufferBytes, which are written before it.
    std::string_view code;
    std::string_view commands = {}; // what follows its code, shared with another protocol
};

// Two wires, open drain: a line is released to the board's pull-up or pulled low.
constexpr std::string_view kTm1637 =
    R"(// TM1637: start, bytes least significant bit first each acknowledged on a ninth clock, stop.
static void lineLow(uint8_t pin) {
  digitalWrite(pin, LOW);
  pinMode(pin, OUTPUT);
}
static void lineHigh(uint8_t pin) { pinMode(pin, INPUT); }  // the board's pull-up lifts it
static void wait() { delayMicroseconds(10); }

static void chipStart() {
  lineLow(kPinDio);
  wait();
}
static void chipStop() {
  lineLow(kPinClk);
  wait();
  lineLow(kPinDio);
  wait();
  lineHigh(kPinClk);
  wait();
  lineHigh(kPinDio);
  wait();
}
static void chipByte(uint8_t value) {
  for (uint8_t bit = 0; bit < 8; ++bit) {
    lineLow(kPinClk);
    wait();
    if (value & 1)
      lineHigh(kPinDio);
    else
      lineLow(kPinDio);
    wait();
    lineHigh(kPinClk);
    wait();
    value >>= 1;
  }
  lineLow(kPinClk);  // the acknowledge clock: the chip holds DIO low through it
  lineHigh(kPinDio);
  wait();
  lineHigh(kPinClk);
  wait();
  lineLow(kPinClk);
  wait();
}

static void chipBegin() {
  lineHigh(kPinClk);
  lineHigh(kPinDio);
  wait();
}
)";

// While the clock is high, a fall of the data line means start and a rise means stop, so chipByte
// lowers the clock before it sets a data bit. chipStop first brings both lines low, then raises
// the clock and only then the data, which makes that last rise the stop. As the chip sends no
// acknowledge, the lines can be driven high as well as low. chipBegin sets the levels before the
// pins become outputs, so neither line starts with a low pulse. chipWrite comes from the shared
// two-wire commands.
constexpr std::string_view kTm1640 = R"(// TM1640: start, bytes least significant bit first, stop; no acknowledge.
static void wait() { delayMicroseconds(2); }

static void chipStart() {
  digitalWrite(kPinDin, LOW);
  wait();
}
static void chipStop() {
  digitalWrite(kPinClk, LOW);
  wait();
  digitalWrite(kPinDin, LOW);
  wait();
  digitalWrite(kPinClk, HIGH);
  wait();
  digitalWrite(kPinDin, HIGH);
  wait();
}
static void chipByte(uint8_t value) {
  for (uint8_t bit = 0; bit < 8; ++bit) {
    digitalWrite(kPinClk, LOW);
    wait();
    digitalWrite(kPinDin, (value & 1) ? HIGH : LOW);
    wait();
    digitalWrite(kPinClk, HIGH);
    wait();
    value >>= 1;
  }
}

static void chipBegin() {
  digitalWrite(kPinDin, HIGH);
  digitalWrite(kPinClk, HIGH);
  pinMode(kPinDin, OUTPUT);
  pinMode(kPinClk, OUTPUT);
  wait();
}
)";

// TM1637 and TM1640 take the same commands between a start and a stop.
constexpr std::string_view kTwoWireCommands = R"(static void chipCommand(uint8_t command) {
  chipStart();
  chipByte(command);
  chipStop();
}
static void chipWrite(const uint8_t *buffer) {
  chipCommand(0x40);  // write the display memory, the address counting up
  chipStart();
  chipByte(0xC0);  // from address 0
  for (uint8_t p = 0; p < kBufferBytes; ++p)
    chipByte(buffer[p]);
  chipStop();
  chipCommand(0x8F);  // display on, brightest
}
)";

// STB frames each transfer: the first byte after it falls is a command, so the address 0xC0 and
// the data bytes after it must share one low period. The memory command 0x40 and the display
// command 0x8F get a frame of their own. With the least significant bit first, 0x40 goes out as
// six zeros, a one and a zero. STB is set high before it becomes an output, so that chipBegin does
// not open a frame by accident.
constexpr std::string_view kTm1638 =
    R"(// TM1638: STB low, bytes least significant bit first (read on CLK's rising edge), STB high.
static void chipByte(uint8_t value) {
  for (uint8_t bit = 0; bit < 8; ++bit) {
    digitalWrite(kPinClk, LOW);
    digitalWrite(kPinDio, (value & 1) ? HIGH : LOW);
    delayMicroseconds(1);
    digitalWrite(kPinClk, HIGH);
    delayMicroseconds(1);
    value >>= 1;
  }
}
static void chipCommand(uint8_t command) {
  digitalWrite(kPinStb, LOW);
  chipByte(command);
  digitalWrite(kPinStb, HIGH);
}

static void chipBegin() {
  digitalWrite(kPinStb, HIGH);
  digitalWrite(kPinClk, HIGH);
  pinMode(kPinStb, OUTPUT);
  pinMode(kPinClk, OUTPUT);
  pinMode(kPinDio, OUTPUT);
}
static void chipWrite(const uint8_t *buffer) {
  chipCommand(0x40);  // write the display memory, the address counting up
  digitalWrite(kPinStb, LOW);
  chipByte(0xC0);  // from address 0
  for (uint8_t p = 0; p < kBufferBytes; ++p)
    chipByte(buffer[p]);
  digitalWrite(kPinStb, HIGH);
  chipCommand(0x8F);  // display on, brightest
}
)";

// Address and value form one 16-bit word, so CS stays low across both shiftOut calls. Position p
// goes to register p + 1, because register 0 does nothing; the limit of 8 positions keeps the
// writes below the control registers, which start at 0x09. chipBegin leaves shutdown last, when
// the other settings are in place. With 8 positions the scan register gets 7, as it holds the
// number of the last digit.
constexpr std::string_view kMax7219 =
    R"(// MAX7219: CS low, the register and its value most significant bit first, CS high latches.
static void chipRegister(uint8_t address, uint8_t value) {
  digitalWrite(kPinCs, LOW);
  shiftOut(kPinDin, kPinClk, MSBFIRST, address);
  shiftOut(kPinDin, kPinClk, MSBFIRST, value);
  digitalWrite(kPinCs, HIGH);
}

static void chipBegin() {
  digitalWrite(kPinCs, HIGH);
  digitalWrite(kPinClk, LOW);
  pinMode(kPinDin, OUTPUT);
  pinMode(kPinClk, OUTPUT);
  pinMode(kPinCs, OUTPUT);
  chipRegister(0x0F, 0);                 // no display test
  chipRegister(0x09, 0);                 // no decoding: each digit register is its segments
  chipRegister(0x0B, kBufferBytes - 1);  // scan the board's digits
  chipRegister(0x0A, 8);                 // half brightness
  chipRegister(0x0C, 1);                 // out of shutdown
}
static void chipWrite(const uint8_t *buffer) {
  for (uint8_t p = 0; p < kBufferBytes; ++p)
    chipRegister(p + 1, buffer[p]);  // digit registers 1 to 8
}
)";

// The memory address and the whole buffer travel in one transmission, the chip moving its address
// on after each byte. The Wire library of AVR boards buffers 32 bytes; at most 8 rows of two bytes
// and the address make 17. The cast on 0x00 settles which overload of write is meant, since a
// literal zero can also pass for a null pointer.
constexpr std::string_view kHt16k33 =
    R"(// HT16K33 over I2C: the display memory from address 0, two bytes a row, low byte first.
static void chipCommand(uint8_t command) {
  Wire.beginTransmission(kAddress);
  Wire.write(command);
  Wire.endTransmission();
}

static void chipBegin() {
  Wire.begin();
  chipCommand(0x21);  // oscillator on
  chipCommand(0x81);  // display on, not blinking
  chipCommand(0xEF);  // brightest
}
static void chipWrite(const uint8_t *buffer) {
  Wire.beginTransmission(kAddress);
  Wire.write(static_cast<uint8_t>(0x00));
  Wire.write(buffer, kBufferBytes);
  Wire.endTransmission();
}
)";

// A command is eight bits and one more that the chip ignores, hence the shift by one and the count
// of 9: 0x29 goes out as 001010010. In a write, each buffer byte fills two addresses of four bits,
// its high half first, so buffer[0] covers addresses 0 and 1 and 16 bytes fill all 32. As the
// highest bit is sent first and the chip reads D0 first, bit 7 of a byte is D0 of the lower
// address.
constexpr std::string_view kHt1621 =
    R"(// HT1621: CS low, a mode's three bits, then its bits read on WR's rising edge, CS high.
static void chipBits(uint16_t value, uint8_t count) {  // the low `count` bits, the highest first
  while (count-- > 0) {
    digitalWrite(kPinWr, LOW);
    digitalWrite(kPinData, ((value >> count) & 1) ? HIGH : LOW);
    delayMicroseconds(4);
    digitalWrite(kPinWr, HIGH);
    delayMicroseconds(4);
  }
}
static void chipCommand(uint8_t command) {
  digitalWrite(kPinCs, LOW);
  chipBits(0x4, 3);  // 100: command mode
  chipBits(static_cast<uint16_t>(command) << 1, 9);
  digitalWrite(kPinCs, HIGH);
}

static void chipBegin() {
  digitalWrite(kPinCs, HIGH);
  digitalWrite(kPinWr, HIGH);
  pinMode(kPinCs, OUTPUT);
  pinMode(kPinWr, OUTPUT);
  pinMode(kPinData, OUTPUT);
  chipCommand(0x29);  // 1/3 bias, 4 commons
  chipCommand(0x18);  // the internal RC oscillator
  chipCommand(0x05);  // no watchdog
  chipCommand(0x01);  // system on
  chipCommand(0x03);  // LCD on
}
static void chipWrite(const uint8_t *buffer) {
  digitalWrite(kPinCs, LOW);
  chipBits(0x5, 3);  // 101: write, from address 0 up, four bits an address (D0 first)
  chipBits(0, 6);
  for (uint8_t p = 0; p < kBufferBytes; ++p)
    chipBits(buffer[p], 8);
  digitalWrite(kPinCs, HIGH);
}
)";

// The host multiplexes: a timer interrupt latches one digit slot after another, a blank slot
// between them, so every digit is lit for the same time and none shows its neighbour's
// segments.
constexpr std::string_view kHc595 =
    R"(// 74HC595: each digit slot's bytes shifted most significant bit first (on the clock's rising
// edge) and latched (on the latch's rising edge), one slot at each timer tick.
static volatile uint8_t *dataPort;
static volatile uint8_t *clockPort;
static volatile uint8_t *latchPort;
static uint8_t dataMask, clockMask, latchMask;
static volatile uint8_t refresh[kBufferBytes];

static void chipShift(uint8_t value) {
  for (uint8_t bit = 0x80; bit != 0; bit >>= 1) {
    if (value & bit)
      *dataPort |= dataMask;
    else
      *dataPort &= ~dataMask;
    *clockPort |= clockMask;
    *clockPort &= ~clockMask;
  }
}
static void chipLatch() {
  *latchPort |= latchMask;
  *latchPort &= ~latchMask;
}

ISR(TIMER2_COMPA_vect) {
  static uint8_t slot = 0;
  for (uint8_t k = 0; k < kSlotBytes; ++k)
    chipShift(pgm_read_byte(&kBlank[slot * kSlotBytes + k]));
  chipLatch();  // dark between two digits
  for (uint8_t k = 0; k < kSlotBytes; ++k)
    chipShift(refresh[slot * kSlotBytes + k]);
  chipLatch();
  slot = slot + 1 == kSlots ? 0 : slot + 1;
}

static void chipBegin() {
  for (uint8_t p = 0; p < kBufferBytes; ++p)
    refresh[p] = pgm_read_byte(&kBlank[p]);
  pinMode(kPinData, OUTPUT);
  pinMode(kPinClock, OUTPUT);
  pinMode(kPinLatch, OUTPUT);
  digitalWrite(kPinClock, LOW);
  digitalWrite(kPinLatch, LOW);
  dataPort = portOutputRegister(digitalPinToPort(kPinData));
  clockPort = portOutputRegister(digitalPinToPort(kPinClock));
  latchPort = portOutputRegister(digitalPinToPort(kPinLatch));
  dataMask = digitalPinToBitMask(kPinData);
  clockMask = digitalPinToBitMask(kPinClock);
  latchMask = digitalPinToBitMask(kPinLatch);
  // Timer 2 in CTC mode, clock / 64, an interrupt at each tick.
  noInterrupts();
  TCCR2A = _BV(WGM21);
  TCCR2B = _BV(CS22);
  OCR2A = F_CPU / 64 / kTickHz - 1;
  TIMSK2 = _BV(OCIE2A);
  interrupts();
}
static void chipWrite(const uint8_t *buffer) {
  noInterrupts();
  for (uint8_t p = 0; p < kBufferBytes; ++p)
    refresh[p] = buffer[p];
  interrupts();
}
)";

// The array's size has to match the list: a larger one would leave an entry with an empty name,
// which a chip without a protocol would then match. The last field is left out where the code
// already holds its own chipWrite. The 255 of the 74HC595 is the most that the sketch's
// kBufferBytes, a uint8_t, can count.
constexpr std::array<Protocol, 7> kProtocols{{
    {"tm1637", "two-wire, open drain", 1, 6, kTm1637, kTwoWireCommands},
    {"tm1640", "two-wire", 1, 16, kTm1640, kTwoWireCommands},
    {"tm1638", "three-wire", 1, 16, kTm1638},
    {"max7219", "SPI-like, three wires", 1, 8, kMax7219},
    {"ht16k33", "I2C on the board's SDA and SCL", 2, 8, kHt16k33},
    {"ht1621", "three-wire", 1, 16, kHt1621},
    {"74hc595", "shift and latch, multiplexed from a timer interrupt", 1, 255, kHc595},
}};

// The reference points into the constant table, so it stays valid for the whole run. SketchSpeaks
// answers the same question without throwing, for callers that want to ask first.
const Protocol &ProtocolOf(const Sketch &sketch)
{
    for (const Protocol &protocol : kProtocols)
        if (protocol.name == sketch.chip->protocol)
            return protocol;
    throw InputError("segcode writes no Arduino sketch for the " + sketch.chip->name + " of the board " +
                     sketch.board->name + " yet");
}

// Text in a // comment: nothing that ends the line or splices the next one into it.
std::string Commented(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A line feed would end the comment and let the rest be read as code; a backslash at the
        // end of the line would pull the next line into the comment. They come out as \x0A and
        // \x5C. Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable.
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            char escape[5];
            // Four characters and the terminator fill the five bytes exactly.
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += c == '\\' ? std::string("\\x5C") : std::string(escape);
        } else {
            out += c;
        }
    }
    return out;
}

// A C string literal that holds `text` byte for byte.
std::string Literal(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The escape is octal with three digits because C ends it there, while a hex escape would
        // swallow a following digit or a letter from a to f. The question mark is escaped so that
        // no trigraph can form. An é, the bytes C3 A9, becomes \303\251.
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\' || c == '?') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Hex(std::uint32_t value, int digits)
{
    char text[16];
    // The width is a minimum: 10 with two digits gives 0x0A, and a longer value is written in
    // full. A 32-bit value needs at most eight digits, which fits the buffer with room to spare.
    std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(value));
    return text;
}

// The sketch's tables of board bytes, kBlank, kBuffers and kDark, go through here, so they share
// one layout. showDigits in the serial display relies on it when it finds the byte of a bit at
// position * kRowBytes + bit / 8.
std::vector<std::uint8_t> ChipBytes(const std::vector<std::uint32_t> &buffer, unsigned rowBytes)
{
    return ChipMemory(buffer, rowBytes);
}

void WriteBytes(TextOut &out, const std::vector<std::uint8_t> &bytes, std::string_view indent)
{
    // Sixteen bytes a line: 20 bytes give a line of 16 and one of 4. The last byte has no comma
    // but still ends its line, so the closing brace the caller writes starts a fresh one. An empty
    // list writes nothing.
    for (std::size_t k = 0; k < bytes.size(); ++k)
        out << (k % 16 == 0 ? std::string(indent) : std::string(" ")) << Hex(bytes[k], 2)
            << (k + 1 < bytes.size() ? "," : "") << (k % 16 == 15 || k + 1 == bytes.size() ? "\n" : "");
}

std::string Upper(std::string text)
{
    // The lambda takes an unsigned char because toupper is undefined for a negative value, which a
    // plain char can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The role clk becomes kPinClk. The protocol codes spell these names out, so a chip's roles must
// match its code: the TM1637 code needs clk and dio, the TM1638 code also stb. A role named
// otherwise gives a sketch that does not compile.
std::string PinName(const std::string &role)
{
    std::string name = "kPin";
    for (std::size_t k = 0; k < role.size(); ++k)
        name += k == 0 ? static_cast<char>(std::toupper(static_cast<unsigned char>(role[k]))) : role[k];
    return name;
}

// Writes the sketch's opening comments, and for I2C the include. Names, the command and the
// board's note go through Commented, as a line break in one of them would put its remainder
// outside the comment.
void WriteHead(TextOut &out, const Sketch &sketch, const Protocol &protocol)
{
    const Module &board = *sketch.board;
    out << "// An Arduino sketch for the board " << Commented(board.name) << " on a " << Commented(sketch.chip->name)
        << " (" << protocol.what << "), made by segcode " << dravik::Version << ":\n";
    out << "//   " << Commented(sketch.madeBy) << '\n';
    std::string wiring;
    for (const auto &[role, pin] : sketch.pins)
        wiring += (wiring.empty() ? "" : ", ") + Upper(role) + " to pin " + pin;
    // The Wire library uses the board's own two pins, so this text replaces the list made from
    // sketch.pins; what the user can vary is the address.
    if (protocol.name == "ht16k33")
        wiring = "SDA and SCL to the Arduino's (A4 and A5 on an Uno), at I2C address " + Hex(sketch.i2cAddress, 2);
    out << "// Wiring: the board's " << wiring << "; VCC and GND to the Arduino's.\n";
    // These texts describe what the endings further down do. A change to the baud rate, the reply
    // bytes or the way steps advance in an ending has to be made here as well.
    switch (sketch.shows) {
    case Sketch::Shows::Text:
        out << "// It shows one buffer, written once.\n";
        break;
    case Sketch::Shows::Frames:
        out << "// It plays " << sketch.buffers.size() << (sketch.buffers.size() == 1 ? " frame" : " frames");
        // Without a list of times, frameMs holds for the whole animation; with one, it is not used
        // and the text gives no single number.
        if (sketch.frameTimes.empty())
            out << " of " << sketch.frameMs << " ms";
        else
            out << ", each for its own time,";
        out << " in a loop.\n";
        break;
    case Sketch::Shows::Steps:
        out << "// It shows " << sketch.buffers.size()
            << " steps, one at a time: each byte it receives at 115200 baud shows the next\n"
               "// (after the last, the first again), and it prints each step's line as it shows it.\n";
        break;
    // A message worked through: on a board of four bytes, 0xA5 'B' 4 is followed by FF 02 00 00
    // and the sum 01, as 0x101 mod 256 is 1. take() counts the data bytes even beyond its buffer,
    // so a message of the wrong length is read to its end before it is answered with 0x15, and the
    // next line starts in step. The marker counts only at the start of a line; later in a line,
    // 0xA5 is ordinary text.
    case Sketch::Shows::SerialDisplay:
        out << "// A serial display at 115200 baud: each line it receives is shown with its font, scrolled\n"
               "// across the board one digit every "
            << sketch.frameMs
            << " ms when it is longer than the board. A line that\n"
               "// starts with the byte 0xA5 is a message instead: 0xA5 'V' asks for the version line, 0xA5 'B'\n"
               "// N, N bytes and their sum (mod 256) show N bytes as the board's buffer; the board answers\n"
               "// 0x06 once they are on the chip, or 0x15.\n";
        break;
    }
    out << "// Board: " << Commented(board.note) << '\n';
    out << "// It needs nothing beyond the Arduino core" << (protocol.name == "ht16k33" ? " and its Wire library" : "")
        << (protocol.name == "74hc595" ? "; it takes timer 2 for the refresh" : "") << ".\n\n";
    if (protocol.name == "ht16k33")
        out << "#include <Wire.h>\n\n";
}

// Writes the constants that the tables and the chip's code build on, so it has to run before
// either. kBufferBytes is a uint8_t in the sketch; the size check in WriteArduinoSketch keeps
// positions times row bytes at 255 or less.
void WriteBoardConstants(TextOut &out, const Sketch &sketch, const Protocol &protocol, unsigned rowBytes)
{
    const Module &board = *sketch.board;
    for (const auto &[role, pin] : sketch.pins)
        out << "const uint8_t " << PinName(role) << " = " << pin << ";\n";
    if (protocol.name == "ht16k33")
        out << "const uint8_t kAddress = " << Hex(sketch.i2cAddress, 2) << ";\n";
    out << "const uint8_t kPositions = " << board.positions << ";\n";
    out << "const uint8_t kRowBytes = " << rowBytes << ";  // each position in the chip's memory, low byte first\n";
    out << "const uint8_t kBufferBytes = kPositions * kRowBytes;\n";
    // The rest serves only the timer interrupt of the 74HC595; the other chips refresh their
    // digits themselves.
    if (protocol.name != "74hc595")
        return;
    const std::size_t slots = board.Digits();
    out << "const uint8_t kSlots = " << slots << ";  // the digit slots, each its segment and select bytes\n";
    // The division leaves no remainder, as WriteArduinoSketch refuses a board whose positions do
    // not share out evenly among its digits.
    out << "const uint8_t kSlotBytes = kBufferBytes / kSlots;\n";
    // One tick shows one slot: 4 slots at 1000 ticks light each digit 250 times a second, and 12
    // slots need 1200 ticks for 100 times. The floor of 1000 also suits the 8-bit compare
    // register: at 16 MHz, 16000000 / 64 / 1000 - 1 is 249, while a rate much lower would go
    // beyond 255.
    out << "const unsigned kTickHz = " << std::max<std::size_t>(1000, 100 * slots)
        << ";  // every digit refreshed at least 100 times a second\n";
    // Dark segments, no digit selected.
    std::vector<std::uint32_t> blank = sketch.dark;
    // Clears the board's fixed bits from the dark pattern: a dark value of 0xFF with the fixed bit
    // 0x01 becomes 0xFE. The position indexes the pattern directly, so sketch.dark needs a value
    // for each position of the board.
    for (const auto &[position, value] : board.fixed)
        blank[position] &= ~value;
    out << "const uint8_t kBlank[kBufferBytes] PROGMEM = {\n";
    WriteBytes(out, ChipBytes(blank, rowBytes), "  ");
    out << "};\n";
}

// Writes the frames' times and their bytes in flash. Sketches of one buffer, of frames and of
// steps share this layout: text is a single frame, and each step is a frame with a caption.
void WriteFrames(TextOut &out, const Sketch &sketch, unsigned rowBytes)
{
    out << "const uint16_t kFrames = " << sketch.buffers.size() << ";\n";
    if (sketch.frameTimes.empty()) {
        // The UL makes the sketch multiply in 32 bits. An int has 16 bits on AVR, where 100 * 1000
        // would already overflow.
        out << "const unsigned long kFrameUs = " << sketch.frameMs << " * 1000UL;\n";
        // Only the frame player calls frameUs; with a single time the other sketches do without
        // it, which spares them an unused static function.
        if (sketch.shows == Sketch::Shows::Frames)
            out << "static unsigned long frameUs(uint16_t) { return kFrameUs; }\n";
    } else {
        out << "const uint16_t kFrameMs[kFrames] PROGMEM = {  // each frame's time" << TimeRows(sketch.frameTimes, "  ")
            << "\n};\n";
        // A time must fit the 16-bit table entry. The longest, 65535 ms, gives 65535000
        // microseconds, which an unsigned long holds.
        out << "static unsigned long frameUs(uint16_t k) { return pgm_read_word(&kFrameMs[k]) * 1000UL; }\n";
    }
    // The row length is fixed by kBufferBytes, so each buffer needs a value for each position: a
    // shorter one would be filled up with zeros, which light segments on an active-low board.
    out << "const uint8_t kBuffers[kFrames][kBufferBytes] PROGMEM = {\n";
    for (const std::vector<std::uint32_t> &buffer : sketch.buffers) {
        out << "  {\n";
        WriteBytes(out, ChipBytes(buffer, rowBytes), "    ");
        out << "  },\n";
    }
    out << "};\n\n";
}

// The buffer is copied to RAM first because flash on AVR cannot be read through the plain pointer
// that chipWrite takes. One write is enough: the chip holds the picture, or the timer interrupt of
// the 74HC595 keeps repeating it. kBuffers[0] is read without a check, so the sketch needs a
// buffer.
constexpr std::string_view kShowText = R"(
static uint8_t shown[kBufferBytes];

void setup() {
  chipBegin();
  memcpy_P(shown, kBuffers[0], kBufferBytes);
  chipWrite(shown);
}

void loop() {}
)";

// frameStart moves on by the frame's own time and is not set to the current time, so a late pass
// of loop() shortens the next wait and does not shift the whole animation. With frames of 100 ms,
// a frame shown at 103 ms is still followed by one at 200 ms. The old frame's time is added before
// the index moves on, as that is the time that has passed. The unsigned subtraction stays right
// when micros() wraps around. After a long delay the player catches up one frame at a time.
constexpr std::string_view kPlayFrames = R"(
static uint8_t shown[kBufferBytes];
static uint16_t frame = 0;
static unsigned long frameStart;

static void showFrame(uint16_t k) {
  memcpy_P(shown, kBuffers[k], kBufferBytes);
  chipWrite(shown);
}

void setup() {
  chipBegin();
  frameStart = micros();  // each frame's time counts from its start
  showFrame(0);
}

void loop() {
  // Each frame on its own time from the first, so the animation does not drift.
  if (micros() - frameStart >= frameUs(frame)) {
    frameStart += frameUs(frame);
    frame = frame + 1 == kFrames ? 0 : frame + 1;
    showFrame(frame);
  }
}
)";

// A step advances on whatever byte arrives, so a terminal that sends a carriage return and a line
// feed moves on two steps. The caption is read in two stages, as both the pointer table and the
// text lie in flash: pgm_read_ptr fetches the address, then pgm_read_byte the characters up to the
// zero. The first step is shown and printed in setup(), before a byte has come in.
constexpr std::string_view kSteps = R"(
static uint8_t shown[kBufferBytes];
static uint16_t step = 0;

static void showStep(uint16_t k) {
  memcpy_P(shown, kBuffers[k], kBufferBytes);
  chipWrite(shown);
  Serial.print(F("step "));
  Serial.print(k + 1);
  Serial.print(F(" of "));
  Serial.print(kFrames);
  Serial.print(F(": "));
  const char *caption = reinterpret_cast<const char *>(pgm_read_ptr(&kCaptions[k]));
  for (char c = pgm_read_byte(caption); c != 0; c = pgm_read_byte(++caption))
    Serial.write(c);
  Serial.write('\n');
}

void setup() {
  Serial.begin(115200);
  chipBegin();
  showStep(0);
}

void loop() {
  if (Serial.available() > 0) {
    Serial.read();
    step = step + 1 == kFrames ? 0 : step + 1;
    showStep(step);
  }
}
)";

// Gives each caption an array of its own and then a table of pointers to them, because a table of
// plain literals would leave the texts themselves in RAM. It uses kFrames, so WriteFrames has to
// run first.
void WriteCaptions(TextOut &out, const std::vector<std::string> &captions)
{
    for (std::size_t k = 0; k < captions.size(); ++k)
        out << "const char kCaption" << k << "[] PROGMEM = " << Literal(captions[k]) << ";\n";
    // There has to be one caption for each buffer: more do not compile against kFrames, and fewer
    // would leave null pointers for showStep to read from.
    out << "const char *const kCaptions[kFrames] PROGMEM = {";
    for (std::size_t k = 0; k < captions.size(); ++k)
        out << (k ? ", " : "") << "kCaption" << k;
    out << "};\n\n";
}

void WriteFontTable(TextOut &out, const std::vector<std::uint32_t> &font, int hexDigits)
{
    out << "const Mask kFont[kFontSize] PROGMEM = {\n";
    // Twelve masks a line, each padded to the full width of the type so that the columns line up.
    for (std::size_t k = 0; k < font.size(); ++k)
        out << (k % 12 == 0 ? "  " : " ") << Hex(font[k], hexDigits) << (k + 1 < font.size() ? "," : "")
            << (k % 12 == 11 || k + 1 == font.size() ? "\n" : "");
    out << "};\n";
}

void WritePlaces(TextOut &out, const std::vector<std::vector<std::optional<BitPlace>>> &places)
{
    out << "// Where each segment of each digit lights: position * 32 + bit.\n";
    out << "const uint16_t kPlaces[kDigits][kSegments] PROGMEM = {\n";
    for (const auto &digit : places) {
        out << "  {";
        // Position 3, bit 5 becomes 3 * 32 + 5 = 101, which the sketch takes apart with 101 >> 5 =
        // 3 and 101 & 31 = 5. A segment the board lacks gets kNowhere and is skipped. Each digit
        // needs an entry for each segment of the kind: a missing one would be filled with 0, which
        // is a real place, position 0 and bit 0.
        for (std::size_t s = 0; s < digit.size(); ++s)
            out << (s ? ", " : "")
                << (digit[s] ? std::to_string(digit[s]->position * 32 + digit[s]->bit) : std::string("kNowhere"));
        out << "},\n";
    }
    out << "};\n";
}

// The board's marks (an LCD's icons) and the characters that light them.
void WriteMarks(TextOut &out, const Sketch &sketch)
{
    const Module &board = *sketch.board;
    // The extra entry holds kNowhere and ends the sketch's loop over the marks, so the array is
    // not empty even on a board without marks.
    out << "const uint16_t kMarkPlaces[" << board.marks.size() + 1 << "] PROGMEM = {";
    for (const auto &[name, place] : board.marks)
        out << place.position * 32 + place.bit << ", ";
    out << "kNowhere};  // position * 32 + bit, and an end\n";
    // Entry k here and entry k of kMarkLit belong together, so both loops must run over markGlyphs
    // in the same order.
    out << "const uint32_t kMarkCodes[" << sketch.markGlyphs.size() + 1 << "] PROGMEM = {";
    for (const auto &[code, marks] : sketch.markGlyphs)
        out << static_cast<std::uint32_t>(code) << "UL, ";
    out << "0};  // each such character's code\n";
    out << "const uint32_t kMarkLit[" << sketch.markGlyphs.size() + 1 << "] PROGMEM = {";
    for (const auto &[code, marks] : sketch.markGlyphs) {
        std::uint32_t bits = 0;
        // Marks 0 and 2 give 0x00000005. The mask has 32 bits, so a mark's index must stay below
        // 32. lightsMarks stops at the first zero mask, so a character without marks would cut off
        // those after it.
        for (const std::size_t m : marks)
            bits |= std::uint32_t{1} << m;
        out << Hex(bits, 8) << "UL, ";
    }
    out << "0};  // and the marks it lights, bit m for mark m\n";
}

// Writes the constants and tables that the serial display reads, in an order that declares each
// name before its use: Mask before kFont and kPoint, kNowhere before the places, and kDigits and
// kSegments before the table they size. The buffers of the other sketches are not written here, as
// this one composes its picture at run time.
void WriteFont(TextOut &out, const Sketch &sketch, unsigned rowBytes)
{
    const Module &board = *sketch.board;
    const DigitKind &kind = DigitKindNamed(board.kind);
    const std::size_t segments = kind.Count();
    // The type, the flash reader and the hex width follow the same limits and have to change
    // together: a reader narrower than the type would fetch only part of a mask. A kind of 8
    // segments gives uint8_t, pgm_read_byte and 2 digits; one of 15 gives uint16_t, pgm_read_word
    // and 4.
    const std::string_view mask = segments <= 8 ? "uint8_t" : segments <= 16 ? "uint16_t" : "uint32_t";
    const std::string_view read = segments <= 8 ? "pgm_read_byte" : segments <= 16 ? "pgm_read_word" : "pgm_read_dword";
    const int hexDigits = segments <= 8 ? 2 : segments <= 16 ? 4 : 8;
    out << "typedef " << mask << " Mask;  // bit i lights segment i:";
    for (const SegmentPlace &segment : kind.segments)
        out << ' ' << segment.name;
    out << "\n#define readMask " << read << "\n";
    out << "const uint8_t kDigits = " << board.Digits() << ";\n";
    out << "const uint8_t kSegments = " << segments << ";\n";
    // The point is the kind's last segment, so its bit is the highest one used: 0x80 for 8
    // segments. The shift needs a kind of 1 to 32 segments.
    out << "const Mask kPoint = " << Hex(std::uint32_t{1} << (segments - 1), hexDigits) << ";\n";
    out << "const uint16_t kNowhere = 0xFFFF;\n";
    out << "const bool kActiveLow = " << (board.activeLow ? "true" : "false") << ";\n";
    const ColonPlace &colon = board.colon;
    // A colon is the point of some digit or has a position of its own, so at least one of
    // kColonDigit and kColonRow is kNowhere. With both at kNowhere, a ":" in a line lights
    // nothing.
    out << "const uint16_t kColonDigit = "
        << (colon.kind == ColonPlace::Kind::DigitPoint ? std::to_string(colon.index) : "kNowhere")
        << ";  // the digit whose point is the colon\n";
    out << "const uint16_t kColonRow = "
        << (colon.kind == ColonPlace::Kind::Position ? std::to_string(colon.index) : "kNowhere")
        << ";  // or the position of a colon of its own\n";
    out << "const uint32_t kColonMask = " << Hex(colon.kind == ColonPlace::Kind::Position ? colon.mask : 0, 8) << ";\n";
    // Only scrolling uses the gap: a ":" is lit in the frame where the character after it reaches
    // the digit right of the colon. A line that fits lights the colon wherever its ":" stands.
    out << "const uint16_t kColonGap = " << (sketch.colonGap ? std::to_string(*sketch.colonGap) : "kNowhere")
        << ";  // the digit the colon follows\n";
    out << "const unsigned long kFrameUs = " << sketch.frameMs << " * 1000UL;\n";
    // The font is a run of consecutive codes from here on, so the index is a subtraction: with a
    // first code of 32, the letter A (65) is entry 33. glyphOf shows a code outside the run as a
    // dark digit.
    out << "const uint32_t kFirst = " << static_cast<std::uint32_t>(sketch.first) << ";\n";
    out << "const uint16_t kFontSize = " << sketch.font.size() << ";\n";
    WriteFontTable(out, sketch.font, hexDigits);
    WritePlaces(out, sketch.places);
    out << "const uint8_t kDark[kBufferBytes] PROGMEM = {  // nothing lit\n";
    WriteBytes(out, ChipBytes(sketch.dark, rowBytes), "  ");
    out << "};\n";
    WriteMarks(out, sketch);
    // The number of bytes in this line is the board's kBufferBytes, the only length a 'B' message
    // may have.
    out << "const char kVersionLine[] PROGMEM = " << Literal(HelloLine(board.name, board.positions * rowBytes))
        << ";\n";
}

// readLine turns a line into cells, showLine places them, and showDigits maps them onto the chip's
// bytes, starting from kDark so that nothing of the last picture remains. In "1..", the first
// point joins the 1 and the second takes a digit of its own. C3 A9 decodes to (3 << 6) | 0x29 =
// 0xE9. Two cells on four digits stand in digits 2 and 3. Six cells scroll through 6 + 4 + 1 = 11
// frames: frame 0 is dark, frame 1 shows the first cell on the right, and frame 10 is dark again.
constexpr std::string_view kSerialDisplay = R"(
static uint8_t shown[kBufferBytes];
static uint32_t marksLit = 0;  // the line's marks, lit in every frame

// The digits, colon and marks lit, into the board's buffer and onto the chip.
static void showDigits(Mask *digits, bool colonLit) {
  if (colonLit && kColonDigit != kNowhere)
    digits[kColonDigit] |= kPoint;
  memcpy_P(shown, kDark, kBufferBytes);
  for (uint8_t d = 0; d < kDigits; ++d) {
    for (uint8_t s = 0; s < kSegments; ++s) {
      if (!(digits[d] & (static_cast<Mask>(1) << s)))
        continue;
      const uint16_t at = pgm_read_word(&kPlaces[d][s]);
      if (at == kNowhere)
        continue;
      uint8_t *byte = &shown[(at >> 5) * kRowBytes + ((at & 31) >> 3)];
      const uint8_t bit = 1 << (at & 7);
      if (kActiveLow)
        *byte &= ~bit;
      else
        *byte |= bit;
    }
  }
  if (colonLit && kColonRow != kNowhere)
    for (uint8_t k = 0; k < kRowBytes; ++k)
      shown[kColonRow * kRowBytes + k] |= (kColonMask >> (8 * k)) & 0xFF;
  for (uint8_t m = 0; pgm_read_word(&kMarkPlaces[m]) != kNowhere; ++m) {
    if (!((marksLit >> m) & 1))
      continue;
    const uint16_t at = pgm_read_word(&kMarkPlaces[m]);
    uint8_t *byte = &shown[(at >> 5) * kRowBytes + ((at & 31) >> 3)];
    const uint8_t bit = 1 << (at & 7);
    if (kActiveLow)
      *byte &= ~bit;
    else
      *byte |= bit;
  }
  chipWrite(shown);
}

// A line's digits: each character its glyph, a "." lighting the point of the character before
// it (or a digit of its own), a ":" the gap before the next digit.
const uint8_t kMostCells = 80;
static Mask cells[kMostCells];
static bool colonBefore[kMostCells + 1];
static uint8_t cellCount;
static bool colonGiven;

static Mask glyphOf(uint32_t code) {
  if (code < kFirst || code - kFirst >= kFontSize)
    return 0;
  return readMask(&kFont[code - kFirst]);
}

static void addCell(Mask lit) {
  if (cellCount == kMostCells)
    return;
  cells[cellCount++] = lit;
  colonBefore[cellCount] = false;
}

// The marks a character lights, if it is one of the characters that light marks.
static bool lightsMarks(uint32_t code) {
  for (uint8_t k = 0; pgm_read_dword(&kMarkLit[k]) != 0; ++k) {  // each lights a mark at least
    if (pgm_read_dword(&kMarkCodes[k]) == code) {
      marksLit |= pgm_read_dword(&kMarkLit[k]);
      return true;
    }
  }
  return false;
}

static void readLine(const uint8_t *text, uint8_t length) {
  cellCount = 0;
  colonGiven = false;
  marksLit = 0;
  colonBefore[0] = false;
  bool pointFree = false;  // the last digit can still take a "."
  for (uint8_t i = 0; i < length;) {
    uint32_t code = text[i++];
    if (code >= 0xC0) {  // UTF-8: the bytes that follow
      uint8_t more = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : 1;
      code &= 0x3F >> more;
      for (; more > 0 && i < length; --more)
        code = (code << 6) | (text[i++] & 0x3F);
    }
    if (lightsMarks(code))
      continue;  // takes no digit
    if (code == '.') {
      if (pointFree)
        cells[cellCount - 1] |= kPoint;
      else
        addCell(kPoint);
      pointFree = false;
    } else if (code == ':') {
      colonBefore[cellCount] = true;
      colonGiven = true;
    } else {
      addCell(glyphOf(code));
      pointFree = true;
    }
  }
}

// A line longer than the board scrolls: from a dark board, entering on the right, until it has
// left on the left; its ":" lit in the frames where it stands at the board's colon.
static bool scrolling = false;
static uint16_t scrollFrames, scrollFrame;
static unsigned long frameStart;

static void showScrollFrame(uint16_t k) {
  Mask digits[kDigits];
  for (uint8_t p = 0; p < kDigits; ++p) {
    const uint16_t at = k + p;
    digits[p] = at >= kDigits && at - kDigits < cellCount ? cells[at - kDigits] : 0;
  }
  bool colon = false;
  if (kColonGap != kNowhere) {
    const uint16_t at = k + kColonGap + 1;
    colon = at >= kDigits && at - kDigits <= cellCount && colonBefore[at - kDigits];
  }
  showDigits(digits, colon);
}

static void showLine(const uint8_t *text, uint8_t length) {
  readLine(text, length);
  if (cellCount <= kDigits) {  // it fits: aligned right
    scrolling = false;
    Mask digits[kDigits];
    for (uint8_t p = 0; p < kDigits; ++p)
      digits[p] = p >= kDigits - cellCount ? cells[p - (kDigits - cellCount)] : 0;
    showDigits(digits, colonGiven);
    return;
  }
  scrolling = true;
  scrollFrames = cellCount + kDigits + 1;
  scrollFrame = 0;
  frameStart = micros();  // each frame's time counts from its start
  showScrollFrame(0);
}

// The serial port: lines of text, and messages that start with 0xA5.
const uint8_t kMostLine = 160;
static uint8_t line[kMostLine];
static uint8_t lineLength = 0;
static uint8_t incoming[kBufferBytes];
enum Reading { kText, kMarker, kLength, kData, kSum };
static Reading reading = kText;
static uint8_t expected, received, sum;

static void take(uint8_t c) {
  switch (reading) {
    case kText:
      if (c == 0xA5 && lineLength == 0) {
        reading = kMarker;
      } else if (c == '\n') {
        if (lineLength > 0 && line[lineLength - 1] == '\r')
          --lineLength;
        showLine(line, lineLength);
        lineLength = 0;
      } else if (lineLength < kMostLine) {
        line[lineLength++] = c;
      }
      return;
    case kMarker:
      reading = kText;
      if (c == 'V') {
        for (const char *p = kVersionLine; pgm_read_byte(p) != 0; ++p)
          Serial.write(pgm_read_byte(p));
        Serial.write('\n');
      } else if (c == 'B') {
        reading = kLength;
      }
      return;
    case kLength:
      expected = c;
      received = 0;
      sum = 0;
      reading = expected == 0 ? kSum : kData;
      return;
    case kData:
      if (received < kBufferBytes)
        incoming[received] = c;
      ++received;
      sum += c;
      if (received == expected)
        reading = kSum;
      return;
    case kSum:
      reading = kText;
      if (expected != kBufferBytes || c != sum) {
        Serial.write(0x15);
        return;
      }
      scrolling = false;
      memcpy(shown, incoming, kBufferBytes);
      chipWrite(shown);
      Serial.write(0x06);
      return;
  }
}

void setup() {
  Serial.begin(115200);
  chipBegin();
  memcpy_P(shown, kDark, kBufferBytes);
  chipWrite(shown);
}

void loop() {
  while (Serial.available() > 0)
    take(static_cast<uint8_t>(Serial.read()));
  if (scrolling && micros() - frameStart >= kFrameUs) {
    frameStart += kFrameUs;
    scrollFrame = scrollFrame + 1 == scrollFrames ? 0 : scrollFrame + 1;
    showScrollFrame(scrollFrame);
  }
}
)";

} // namespace

// Letter case counts. An empty protocol, the mark of a chip without a sketch, matches no entry and
// gives false.
bool SketchSpeaks(const std::string &protocol)
{
    return std::any_of(kProtocols.begin(), kProtocols.end(),
                       [&protocol](const Protocol &p) { return p.name == protocol; });
}

// Puts a sketch together from generated constants and tables, the chip's code and an ending with
// setup() and loop(). The parts meet only through names such as kBufferBytes, chipBegin and
// chipWrite, so a name changed in one of them has to change in the others.
void WriteArduinoSketch(TextOut &out, const Sketch &sketch)
{
    const Protocol &protocol = ProtocolOf(sketch);
    const Module &board = *sketch.board;
    const unsigned rowBytes = SketchRowBytes(*sketch.chip, board);
    // The checks stand before the first write, so a board they refuse leaves nothing in `out`.
    // Both sides count bytes: an HT16K33 holds 8 * 2 = 16. The max keeps the limit above zero for
    // a protocol whose rowBytes is 0.
    if (board.positions * rowBytes > protocol.mostPositions * std::max(protocol.rowBytes, 1u))
        throw InputError("the board " + board.name + " has " + std::to_string(board.positions) + " positions; the " +
                         sketch.chip->name + " holds " + std::to_string(protocol.mostPositions));
    // The interrupt finds a digit's bytes at slot * kSlotBytes, which works only with slots of
    // equal size: 8 positions for 4 digits give 2 each, while 10 would leave 2 that are not
    // shifted out.
    if (protocol.name == "74hc595" && board.positions % board.Digits() != 0)
        throw InputError("the board " + board.name + " on 74HC595 needs the same bytes for each of its " +
                         std::to_string(board.Digits()) + " digit slots, and has " + std::to_string(board.positions) +
                         " positions");
    // All frames lie in the single array kBuffers, so the limit applies to their sum: 200 frames
    // of 8 positions with 2 bytes take 3200 bytes.
    const std::size_t frameBytes = sketch.buffers.size() * board.positions * rowBytes;
    if (frameBytes > kMostAvrArrayBytes)
        throw InputError("the " + std::to_string(sketch.buffers.size()) + " frames take " + std::to_string(frameBytes) +
                         " bytes of flash, and avr-gcc takes an array of at most " +
                         std::to_string(kMostAvrArrayBytes));
    // The order from here on is that of the sketch, and C++ needs a name declared before its use:
    // the tables are sized by the board's constants, the chip's code uses the pins and
    // kBufferBytes, and the endings call the chip's code.
    WriteHead(out, sketch, protocol);
    WriteBoardConstants(out, sketch, protocol, rowBytes);
    if (sketch.shows == Sketch::Shows::SerialDisplay)
        WriteFont(out, sketch, rowBytes);
    else
        WriteFrames(out, sketch, rowBytes);
    // Must follow WriteFrames, which declares kFrames, and come before the ending that prints the
    // captions.
    if (sketch.shows == Sketch::Shows::Steps)
        WriteCaptions(out, sketch.captions);
    // The shared commands follow the code because chipCommand calls its chipStart, chipByte and
    // chipStop. They are empty for protocols that have their own chipWrite.
    out << '\n' << protocol.code << protocol.commands;
    switch (sketch.shows) {
    case Sketch::Shows::Text:
        out << kShowText;
        break;
    case Sketch::Shows::Frames:
        out << kPlayFrames;
        break;
    case Sketch::Shows::SerialDisplay:
        // Nothing in this ending waits: loop() takes the bytes that have arrived and then shows at
        // most one scroll frame. An accepted board buffer ends the scrolling, as the next frame
        // would otherwise overwrite it. A refused one leaves the display as it was, since its
        // bytes are gathered in a separate array until the sum is checked.
        out << kSerialDisplay;
        break;
    case Sketch::Shows::Steps:
        out << kSteps;
        break;
    }
}

} // namespace segcode
