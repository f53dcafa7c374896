#pragma once

#include <string>

namespace Veltra::AOT {

class CdnPathUtility {
public:
    /// The folder on the CDN that holds this build's catalogs; empty for a build without a CDN.
    static std::string GetCdnBaseUrl();
    /// The resource folder as one word, which scopes the local store's keys.
    static std::string GetServerTag();
};

/// The CDN's folders of loose pictures.
class PathUtility {
public:
    static std::string GetShareImgPath();
    static std::string GetServiceImgPath();
};

} // namespace Veltra::AOT
