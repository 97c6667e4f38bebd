// The web server's host setting and the addresses formed from it.
#include "platform/web_address.h"

#include <cctype>
#include <cstdio>
#include <cstring>

char WebHost[256];

namespace {

bool StartsWith(const char* s, const char* prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

// A host name, an IPv4 address or a bracketed IPv6 address, with an optional
// ":port". Anything else (blanks, a path, query or user information of its
// own) would make the address a different one, so it is refused rather than
// guessed at.
bool IsHostAndPort(const char* p) {
  if (*p == '[') {
    ++p;
    const char* start = p;
    while (std::isxdigit(static_cast<unsigned char>(*p)) || *p == ':' || *p == '.') ++p;
    if (p == start || *p != ']') return false;
    ++p;
  } else {
    const char* start = p;
    while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '.' || *p == '-') ++p;
    if (p == start) return false;
  }
  if (*p == ':') {
    ++p;
    const char* start = p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (p == start || p - start > 5) return false;
  }
  return *p == '\0';
}

}  // namespace

void SetWebHost(const char* host) {
  WebHost[0] = '\0';
  if (host == nullptr) return;
  while (*host == ' ' || *host == '\t') ++host;
  size_t n = std::strlen(host);
  if (n >= sizeof WebHost) n = sizeof WebHost - 1;
  while (n > 0 && (host[n - 1] == ' ' || host[n - 1] == '\t' || host[n - 1] == '\r' || host[n - 1] == '\n' ||
                   host[n - 1] == '/'))
    --n;
  std::memcpy(WebHost, host, n);
  WebHost[n] = '\0';
}

bool FormWebAddress(const char* path, char* out, size_t outSize) {
  if (outSize == 0) return false;
  out[0] = '\0';
  if (WebHost[0] == '\0' || path == nullptr) return false;
  const char* authority = WebHost;
  const char* scheme = "http://";
  if (StartsWith(WebHost, "http://")) {
    authority = WebHost + 7;
    scheme = "";
  } else if (StartsWith(WebHost, "https://")) {
    authority = WebHost + 8;
    scheme = "";
  } else if (std::strstr(WebHost, "://") != nullptr) {
    return false;
  }
  if (!IsHostAndPort(authority)) return false;
  int n = std::snprintf(out, outSize, "%s%s%s", scheme, WebHost, path);
  if (n < 0 || static_cast<size_t>(n) >= outSize) {
    out[0] = '\0';
    return false;
  }
  return true;
}
