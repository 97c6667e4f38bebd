// Half-tone stretching: a picture scaled onto a surface by area averaging.
#pragma once

struct Surface;

// Scales the whole of src onto the whole of dst. Each destination pixel is the
// mean (rounded) of the source area it covers, partly covered source pixels
// counting by the part covered; a whole-number reduction such as 4:1 is the
// plain mean of each block.
void StretchHalftone(Surface* dst, const Surface* src);
