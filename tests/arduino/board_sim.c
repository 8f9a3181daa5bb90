// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

// Runs a sketch's firmware on a simulated ATmega328P (an Uno at 16 MHz) with a display chip on
// its pins, decoded as the chip's datasheet has it read its wire, and prints one JSON object a
// line: each time the chip's display memory is written ("memory", as the chip holds it), each
// latch of a 74HC595 chain ("latched"), each byte the sketch sends on its serial port ("uart").
// Every line has the simulated time in microseconds ("t_us").
//
//   board_sim FIRMWARE.elf PROTOCOL --pins P1,P2[,P3] --bytes N --ms DURATION
//             [--address A] [--send AT_MS:HEX]...
//
// The pins are the chip's lines in the order the chip's row names them; N is the display
// memory's bytes (a 74HC595 chain's: one digit slot's); --send puts bytes on the sketch's
// serial port from a time on. With --stdin (and no --ms) it takes its serial input from
// standard input instead, a line at a time: "MS HEX" puts the bytes on the port and runs MS
// simulated milliseconds, then prints {"idle": true} and waits for the next line; the
// simulated time stands still while it waits, so whoever drives it never races it.

#include <simavr/avr_ioport.h>
#include <simavr/avr_twi.h>
#include <simavr/avr_uart.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kMostPins = 3, kMemory = 64, kMostSends = 16 };

static avr_t *avr;
static const char *protocol;
static int pins[kMostPins];
static int pinCount;
static int memoryBytes;
static unsigned char memory[kMemory];
static int lastLevel[kMostPins];

static unsigned long long Microseconds(void) { return avr->cycle / 16; }

// A pin's level: driven by the sketch where it is an output, else pulled up by the board.
static int Level(int pin)
{
    const int base = pin < 8 ? 0x29 : pin < 14 ? 0x23 : 0x26; // PIND, PINB, PINC
    const int bit = pin < 8 ? pin : pin < 14 ? pin - 8 : pin - 14;
    const int output = (avr->data[base + 1] >> bit) & 1;
    return output ? (avr->data[base + 2] >> bit) & 1 : 1;
}

static void PrintMemory(int bytes)
{
    printf("{\"t_us\": %llu, \"memory\": [", Microseconds());
    for (int k = 0; k < bytes; ++k)
        printf(k ? ", %d" : "%d", memory[k]);
    printf("]}\n");
}

// TM1637, TM1640 and TM1638 take the same commands: a data command, an address command and
// the bytes from that address on, a display control.
static struct {
    int inFrame, bit, value, bytes, address, wrote;
} tm;

static void TmByte(int value)
{
    if (tm.bytes++ == 0) {
        if ((value & 0xC0) == 0xC0) {
            tm.address = value & 0x0F;
            tm.wrote = 1;
        }
        return;
    }
    if (tm.wrote) {
        memory[tm.address % kMemory] = (unsigned char)value;
        tm.address = (tm.address + 1) % 16;
    }
}

static void TmBegin(void)
{
    memset(&tm, 0, sizeof tm);
    tm.inFrame = 1;
}

static void TmEnd(void)
{
    if (tm.inFrame && tm.wrote && tm.bytes > 1)
        PrintMemory(memoryBytes);
    tm.inFrame = 0;
}

// A rising clock: a data bit, least significant first; the TM1637's ninth is its acknowledge.
static void TmClock(int data, int acknowledged)
{
    if (!tm.inFrame)
        return;
    if (tm.bit == 8) {
        tm.bit = 0;
        tm.value = 0;
        return;
    }
    tm.value |= data << tm.bit++;
    if (tm.bit == 8) {
        TmByte(tm.value);
        if (!acknowledged) {
            tm.bit = 0;
            tm.value = 0;
        }
    }
}

// Two wires: start and stop are the data line falling and rising while the clock is high.
static void TwoWire(const int *now, const int *was, int acknowledged)
{
    const int clk = now[0], dio = now[1];
    if (clk && was[0] && dio != was[1]) {
        if (!dio)
            TmBegin();
        else
            TmEnd();
    } else if (clk && !was[0]) {
        TmClock(dio, acknowledged);
    }
}

static void Tm1638(const int *now, const int *was)
{
    const int stb = now[0], clk = now[1], dio = now[2];
    if (!stb && was[0])
        TmBegin();
    else if (stb && !was[0])
        TmEnd();
    else if (!stb && clk && !was[1])
        TmClock(dio, 0);
}

// MAX7219: sixteen bits while LOAD is low, latched when it rises; digit registers 1 to 8.
static struct {
    int bits;
    unsigned value;
} max;

static void Max7219(const int *now, const int *was)
{
    const int din = now[0], clk = now[1], cs = now[2];
    if (!cs && was[2]) {
        max.bits = 0;
        max.value = 0;
    } else if (cs && !was[2] && max.bits >= 16) {
        const int reg = (max.value >> 8) & 0x0F, data = max.value & 0xFF;
        if (reg >= 1 && reg <= 8) {
            memory[reg - 1] = (unsigned char)data;
            if (reg == memoryBytes)
                PrintMemory(memoryBytes);
        }
    } else if (!cs && clk && !was[1]) {
        max.value = (max.value << 1) | (unsigned)din;
        ++max.bits;
    }
}

// HT1621: an ID of three bits, then for 101 a six-bit address and four bits an address, D0
// first; read on WR's rising edge while CS is low. `memory` holds one address a byte.
static struct {
    int bits, id, address, data, wrote;
} ht;

static void Ht1621(const int *now, const int *was)
{
    const int cs = now[0], wr = now[1], data = now[2];
    if (!cs && was[0]) {
        memset(&ht, 0, sizeof ht);
    } else if (cs && !was[0]) {
        if (ht.id == 5 && ht.wrote)
            PrintMemory(memoryBytes);
    } else if (!cs && wr && !was[1]) {
        const int k = ht.bits++;
        if (k < 3) {
            ht.id = (ht.id << 1) | data;
        } else if (ht.id == 5 && k < 9) {
            ht.address = (ht.address << 1) | data;
        } else if (ht.id == 5) {
            const int d = (k - 9) % 4;
            unsigned char *nibble = &memory[ht.address % 32];
            *nibble = (unsigned char)((*nibble & ~(1 << d)) | (data << d));
            ht.wrote = 1;
            if (d == 3)
                ht.address = (ht.address + 1) % 32;
        }
    }
}

// 74HC595 chain: shifted on the clock's rising edge, latched on the latch's.
static unsigned long long shifted;

static void Hc595(const int *now, const int *was)
{
    const int data = now[0], clock = now[1], latch = now[2];
    if (clock && !was[1])
        shifted = (shifted << 1) | (unsigned long long)data;
    if (latch && !was[2]) {
        printf("{\"t_us\": %llu, \"latched\": [", Microseconds());
        for (int k = 0; k < memoryBytes; ++k)
            printf(k ? ", %llu" : "%llu", (shifted >> (8 * (memoryBytes - 1 - k))) & 0xFF);
        printf("]}\n");
    }
}

// HT16K33 on the TWI: its address acknowledged, a command byte, and after a display memory
// pointer (0x00 to 0x0F) the bytes from there on; written out at the stop.
static struct {
    int address, selected, first, pointer, wrote;
} i2c;
static avr_irq_t *twiInput;

static void TwiMessage(struct avr_irq_t *irq, uint32_t value, void *param)
{
    (void)irq;
    (void)param;
    avr_twi_msg_irq_t message;
    message.u.v = value;
    if (message.u.twi.msg & TWI_COND_STOP) {
        if (i2c.selected && i2c.wrote)
            PrintMemory(memoryBytes);
        i2c.selected = 0;
    }
    if (message.u.twi.msg & TWI_COND_START) {
        i2c.selected = (message.u.twi.addr >> 1) == i2c.address && !(message.u.twi.addr & 1);
        i2c.first = 1;
        i2c.wrote = 0;
        if (i2c.selected)
            avr_raise_irq(twiInput, avr_twi_irq_msg(TWI_COND_ACK, message.u.twi.addr, 1));
    }
    if (i2c.selected && (message.u.twi.msg & TWI_COND_WRITE)) {
        avr_raise_irq(twiInput, avr_twi_irq_msg(TWI_COND_ACK, message.u.twi.addr, 1));
        const int byte = message.u.twi.data;
        if (i2c.first) {
            i2c.first = 0;
            if ((byte & 0xF0) == 0x00)
                i2c.pointer = byte & 0x0F, i2c.wrote = -1;
        } else if (i2c.wrote) {
            memory[i2c.pointer] = (unsigned char)byte;
            i2c.pointer = (i2c.pointer + 1) % 16;
            i2c.wrote = 1;
        }
    }
}

static void UartOut(struct avr_irq_t *irq, uint32_t value, void *param)
{
    (void)irq;
    (void)param;
    printf("{\"t_us\": %llu, \"uart\": %u}\n", Microseconds(), value & 0xFF);
}

static int uartReady = 1;
static void UartXon(struct avr_irq_t *irq, uint32_t value, void *param)
{
    (void)irq, (void)value, (void)param;
    uartReady = 1;
}
static void UartXoff(struct avr_irq_t *irq, uint32_t value, void *param)
{
    (void)irq, (void)value, (void)param;
    uartReady = 0;
}

static struct {
    unsigned long long atUs;
    unsigned char bytes[256];
    int count, sent;
} sends[kMostSends];
static int sendCount;

// --stdin: the bytes given on standard input, not yet on the port.
static int interactive;
static unsigned char queued[4096];
static size_t queuedHead, queuedTail;

// Reads "MS HEX" into the queue; the milliseconds to run, or -1 at the end of the input.
static long ReadLine(void)
{
    char line[8192];
    if (!fgets(line, sizeof line, stdin))
        return -1;
    char *rest;
    const long ms = strtol(line, &rest, 10);
    while (*rest == ' ')
        ++rest;
    for (unsigned byte; rest[0] && rest[1] && sscanf(rest, "%2x", &byte) == 1; rest += 2)
        if (queuedTail < sizeof queued)
            queued[queuedTail++] = (unsigned char)byte;
    return ms;
}

static int ReadSend(const char *text)
{
    if (sendCount == kMostSends)
        return 0;
    char *rest;
    sends[sendCount].atUs = strtoull(text, &rest, 10) * 1000ULL;
    if (*rest++ != ':')
        return 0;
    for (; rest[0] && rest[1] && sends[sendCount].count < 256; rest += 2) {
        unsigned byte;
        if (sscanf(rest, "%2x", &byte) != 1)
            return 0;
        sends[sendCount].bytes[sends[sendCount].count++] = (unsigned char)byte;
    }
    ++sendCount;
    return 1;
}

static int ReadArguments(int argc, char **argv, unsigned long long *ms)
{
    for (int k = 3; k < argc; k += 2) {
        if (!strcmp(argv[k], "--stdin")) {
            interactive = 1;
            --k; // a flag, no value
            continue;
        }
        if (k + 1 == argc) {
            fprintf(stderr, "board_sim: %s needs a value\n", argv[k]);
            return 0;
        }
        if (!strcmp(argv[k], "--pins")) {
            for (char *p = strtok(argv[k + 1], ","); p && pinCount < kMostPins; p = strtok(NULL, ","))
                pins[pinCount++] = atoi(p);
        } else if (!strcmp(argv[k], "--bytes")) {
            memoryBytes = atoi(argv[k + 1]);
        } else if (!strcmp(argv[k], "--ms")) {
            *ms = strtoull(argv[k + 1], NULL, 10);
        } else if (!strcmp(argv[k], "--address")) {
            i2c.address = (int)strtol(argv[k + 1], NULL, 0);
        } else if (!strcmp(argv[k], "--send") && !ReadSend(argv[k + 1])) {
            fprintf(stderr, "board_sim: --send takes AT_MS:HEX\n");
            return 0;
        }
    }
    if (memoryBytes < 1 || memoryBytes > kMemory) {
        fprintf(stderr, "board_sim: --bytes takes 1 to %d\n", kMemory);
        return 0;
    }
    return 1;
}

// The chip's side of a change on its lines.
static void Decode(const int *now)
{
    if (!strcmp(protocol, "tm1637"))
        TwoWire(now, lastLevel, 1);
    else if (!strcmp(protocol, "tm1640"))
        TwoWire(now, lastLevel, 0);
    else if (!strcmp(protocol, "tm1638"))
        Tm1638(now, lastLevel);
    else if (!strcmp(protocol, "max7219"))
        Max7219(now, lastLevel);
    else if (!strcmp(protocol, "ht1621"))
        Ht1621(now, lastLevel);
    else if (!strcmp(protocol, "74hc595"))
        Hc595(now, lastLevel);
}

// One byte at a time, about as fast as 115200 baud carries them.
static void Feed(avr_irq_t *uartInput, unsigned long long *nextByteUs)
{
    const unsigned long long us = Microseconds();
    if (!uartReady || us < *nextByteUs)
        return;
    for (int s = 0; s < sendCount; ++s) {
        if (us >= sends[s].atUs && sends[s].sent < sends[s].count) {
            avr_raise_irq(uartInput, sends[s].bytes[sends[s].sent++]);
            *nextByteUs = us + 100;
            return;
        }
    }
    if (queuedHead < queuedTail) {
        avr_raise_irq(uartInput, queued[queuedHead++]);
        *nextByteUs = us + 100;
        if (queuedHead == queuedTail)
            queuedHead = queuedTail = 0;
    }
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: board_sim FIRMWARE.elf PROTOCOL --pins P,... --bytes N --ms T\n");
        return 2;
    }
    protocol = argv[2];
    unsigned long long ms = 1000;
    i2c.address = 0x70;
    if (!ReadArguments(argc, argv, &ms))
        return 2;

    static elf_firmware_t firmware; // held to the end, as the simulator is
    if (elf_read_firmware(argv[1], &firmware) != 0) {
        fprintf(stderr, "board_sim: cannot read %s\n", argv[1]);
        return 2;
    }
    avr = avr_make_mcu_by_name("atmega328p");
    if (!avr) {
        fprintf(stderr, "board_sim: no ATmega328P in this simavr\n");
        return 2;
    }
    avr_init(avr);
    avr->frequency = 16000000;
    avr->log = 0;
    avr_load_firmware(avr, &firmware);

    uint32_t flags = 0;
    avr_ioctl(avr, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    flags &= ~AVR_UART_FLAG_STDIO;
    avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT), UartOut, NULL);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XON), UartXon, NULL);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XOFF), UartXoff, NULL);
    avr_irq_t *uartInput = avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_INPUT);
    if (!strcmp(protocol, "ht16k33")) {
        twiInput = avr_io_getirq(avr, AVR_IOCTL_TWI_GETIRQ(0), TWI_IRQ_INPUT);
        avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_TWI_GETIRQ(0), TWI_IRQ_OUTPUT), TwiMessage, NULL);
    }

    for (int k = 0; k < pinCount; ++k)
        lastLevel[k] = Level(pins[k]);
    unsigned long long endCycle = interactive ? 0 : ms * 16000ULL;
    unsigned long long nextByteUs = 0;
    for (;;) {
        if (avr->cycle >= endCycle) {
            if (!interactive)
                break;
            printf("{\"t_us\": %llu, \"idle\": true}\n", Microseconds());
            fflush(stdout);
            const long more = ReadLine();
            if (more < 0)
                break;
            endCycle = avr->cycle + (unsigned long long)more * 16000ULL;
        }
        const int state = avr_run(avr);
        if (state == cpu_Done || state == cpu_Crashed) {
            fprintf(stderr, "board_sim: the firmware stopped (%d)\n", state);
            return 1;
        }
        int now[kMostPins];
        int changed = 0;
        for (int k = 0; k < pinCount; ++k) {
            now[k] = Level(pins[k]);
            changed |= now[k] != lastLevel[k];
        }
        if (changed) {
            Decode(now);
            memcpy(lastLevel, now, sizeof now);
        }
        Feed(uartInput, &nextByteUs);
    }
    fflush(stdout);
    return 0;
}
