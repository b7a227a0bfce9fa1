#pragma once

namespace zorvan {

/// A test hook for the file writes of `AtomicFile`: `CrashAt(n)` makes the n-th file operation from now (1 is the
/// next) and every one after it fail as if the process had died there, so that nothing after it, clean-up included,
/// reaches the disk. `Clear` is the restart. Off unless a test turns it on.
namespace FileFaults {

void CrashAt(int operation);
void Clear();
/// True once the crash has happened.
bool Crashed();
/// Counts one operation; true when it must fail.
bool Hit();

} // namespace FileFaults
} // namespace zorvan
