// Addresses on the program's web server: one host setting for the news and
// side panels, the home page and the user scenario plaza.
#pragma once

#include <cstddef>

// The web server's host as the settings give it ("example.org",
// "example.org:8080" or with its scheme, "https://example.org"). Empty means
// that nothing is ever requested from the web server.
extern char WebHost[256];

// Stores the host (cut at 255 bytes; surrounding blanks and a trailing "/"
// dropped).
void SetWebHost(const char* host);

// Forms the address of path (starting with "/") on the web server: the host
// with "http://" in front when it names no scheme. Returns false, with out
// empty, when the host is empty or not usable (a scheme other than http and
// https, blanks or control characters inside) or the address does not fit.
bool FormWebAddress(const char* path, char* out, size_t outSize);
