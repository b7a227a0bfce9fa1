#pragma once

namespace zorvan {

/// Connects the layers that may not include one another: the state's own calls go through the remote-call
/// manager, the stored settings reach the sound, the notifications and the calls' account. Idempotent.
void InstallClientWiring();

} // namespace zorvan
