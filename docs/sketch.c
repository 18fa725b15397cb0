// For an ATmega328P at 16 MHz: plots the voltage on pin ADC0, and an exponential average of it, at 9600 baud.
// avr-gcc -std=c11 -Os -mmcu=atmega328p -DF_CPU=16000000 -o sketch.elf sketch.c
#include <avr/io.h>
#include <stdio.h>
#include <util/delay.h>

static int put(char c, FILE* uart) { loop_until_bit_is_set(UCSR0A, UDRE0); UDR0 = c; return 0; }

int main(void)
{
    UBRR0 = F_CPU / 16 / 9600 - 1; UCSR0B = _BV(TXEN0); ADMUX = _BV(REFS0); fdevopen(put, NULL);
    // Every line ends in CR. At its right edge the plot moves on by 1 % of its width at a time, and it drops its
    // oldest points when full.
    printf("\r!TITL Pin ADC0\r!SPAN 0,1023\r!PNTS 10000\r!FLSH ON\r!SHFT ON\r!SAMT 1\r!PLOT ON\r");
    for (long sum = 0;; _delay_ms(50)) {
        for (ADCSRA = _BV(ADEN) | _BV(ADSC) | 7; bit_is_set(ADCSRA, ADSC);) {}
        sum += ADC - sum / 8; // An exponential average: sum / 8 moves an eighth of the way to each reading.
        printf("%u,%ld\r", ADC, sum / 8); // Each number is a trace.
    }
}
