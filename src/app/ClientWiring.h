#pragma once

namespace zorvan {

/// Connects the layers that may not include one another: the state's own calls go through the remote-call
/// manager, screens load through the asset loader, and the stored settings reach the sound, the notifications and
/// the calls' account. Installing again replaces what was installed.
void InstallClientWiring();

} // namespace zorvan
