#include "Bridge/Attribution/CAIDNativeBridge.h"

#include "Engine/Native/IosLibrary.h"

namespace Veltra::Bridge {

namespace {

std::string ptrToStringAndFree(char* pointer)
{
    if (!pointer)
        return "";
    std::string text = pointer;
    IosLibrary::Current().ge_caid_freeString(pointer);
    return text;
}

} // namespace

std::string CAIDNativeBridge::BuildEncryptedDeviceInfo()
{
    return ptrToStringAndFree(IosLibrary::Current().ge_caid_buildEncryptedDeviceInfo());
}

std::string CAIDNativeBridge::DecryptResponseData(const std::string& encryptedData)
{
    if (encryptedData.empty())
        return "";
    return ptrToStringAndFree(IosLibrary::Current().ge_caid_decryptResponseData(encryptedData.c_str()));
}

} // namespace Veltra::Bridge
