// The country data editor (sub-states 0x300..0x302): the 100 countries in a
// list and the form of the selected one, every edit taken over at once.
#pragma once

int CountryEditorStep();
