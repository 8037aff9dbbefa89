// The pictures on the ending's story strip (strip positions), in a header of their own so that the
// placeholder data tool paints every rectangle the ending draws.
#pragma once
#include "scenes/scene_pictures.h"

inline constexpr StoryPicture g_endingPictures[21] = {
    {818, 170, PIC_OPENING, 24, 392, 80, 464},    {874, 120, PIC_EVENT, 256, 192, 496, 288},
    {1400, 170, PIC_OPENING, 24, 392, 80, 464},   {1480, 176, PIC_OPENING, 32, 144, 96, 224},
    {1540, 144, PIC_OPENING, 208, 112, 288, 224}, {1600, 176, PIC_OPENING, 112, 144, 176, 224},
    {1660, 120, PIC_OPENING, 328, 376, 472, 504}, {2132, 194, PIC_OPENING, 24, 392, 80, 464},
    {2296, 172, PIC_OPENING, 32, 256, 80, 352},   {2060, 100, PIC_EVENT, 160, 0, 224, 192},
    {2340, 100, PIC_EVENT, 160, 0, 224, 192},     {2832, 98, PIC_EVENT, 32, 0, 128, 190},
    {3472, 98, PIC_EVENT, 256, 0, 368, 160},      {4052, 194, PIC_OPENING, 24, 392, 80, 464},
    {4216, 172, PIC_OPENING, 32, 256, 80, 352},   {3980, 100, PIC_EVENT, 160, 0, 224, 192},
    {4260, 100, PIC_EVENT, 160, 0, 224, 192},     {4600, 160, PIC_OPENING, 320, 0, 464, 100},
    {4706, 100, PIC_OPENING, 16, 64, 168, 136},   {4740, 200, PIC_OPENING, 32, 8, 160, 64},
    {4900, 180, PIC_OPENING, 24, 392, 80, 464},
};
