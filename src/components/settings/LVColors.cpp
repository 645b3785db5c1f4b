/*
 * Fills the palette. Names and values pair by position, so reordering them would recolour stored
 * documents.
 */
#include "LVColors.h"

LVColors::LVColors()
    : ColorNames{"Black",   "Blue", "Green", "Red",          "Brown",
                 "Magenta", "Gray", "White", "Accent Light", "Accent Dark"}
    , ColorValues{0x212121, 0x1919F3, 0x19C919, 0xD81919, 0x894615,
                  0xD31BCF, 0x808080, 0xFFFFFF, 0x0B6435, 0x064223}
{
}
