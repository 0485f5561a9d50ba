#pragma once

#include <string_view>

namespace brisklet::generator {

// Credit line shown in both window captions, the banner of the generated script and the
// closers' banner and timer script.
extern const std::string_view kAuthorCredit;

// The program's web site: scheme, "://" and host, never a slash at the end, because every use
// appends its own path ("/scripts.htm", "/popup_news.htm") or strips the scheme.
extern const std::string_view kSiteAddress;

}  // namespace brisklet::generator
