#pragma once
#include <functional>
#include <string>

// Shows the message of one failed operation in its application's box.
using FailureBox = std::function<void(const std::string& message)>;
