#pragma once

#include <functional>

namespace zorvan {

/// How the home port hands an unfinished store purchase to the shop's purchase controller, which comes later in
/// the folder order: the controller sets the action while it lives.
namespace PaymentRecovery {

void Set(std::function<void()> recover);
/// Sends the unfinished purchase again; nothing while no controller lives.
void Run();

} // namespace PaymentRecovery

} // namespace zorvan
