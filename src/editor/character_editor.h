// The character editor (sub-states 0x100..0x105): the 1000 characters in a
// list, the form of the selected one with its face preview and colour swatch,
// and the face picker of 30 faces a page.
#pragma once

#include <cstdint>

enum CharacterEditorState : uint32_t {
  kCharactersBuild = 0x100,
  kCharactersFill = 0x101,
  kCharactersPoll = 0x102,
  kFacePickerBuild = 0x103,
  kFacePickerDraw = 0x104,
  kFacePickerPoll = 0x105,
};

int CharacterEditorStep();

// A colour 0xRRGGBB that no character has, each component the low 8 bits of
// one value of the random generator, drawn again until it is new.
uint32_t UnusedRandomColour();
