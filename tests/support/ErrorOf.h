#pragma once

#include "AppError.h"

#include <functional>
#include <string>

// The message of the EAppError that `action` throws; "(no error)" when it throws none.
inline std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EAppError& error) {
        return error.what();
    }
    return "(no error)";
}
