#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"

#include <string>

/// The round trips that `StorageSelfCheck` runs. Each answers a line about what it saw, or throws why it failed.
namespace Veltra::Core::Storage::StorageChecks {

std::string GlobalBlockValues();
std::string GlobalBlockRecord();
/// Leaves the registry of users and the recent list alone.
std::string UserBlock();
std::string FolderCreation();
std::string ByteFile();
/// Once cancelled it starts no further file operation, so it does not disturb a later run.
Task<std::string> AwaitedTextFile(CancellationToken token);

/// Deletes the files of the last two, and ignores any failure. What the others made stays.
void CleanUp();

} // namespace Veltra::Core::Storage::StorageChecks
