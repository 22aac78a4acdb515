#include "desktop/Host.h"

int main(int argumentCount, char** arguments) {
    const auto parsed = desktop::parseOptions(argumentCount, arguments);
    const auto* options = std::get_if<desktop::Options>(&parsed);
    return (options ? desktop::hostGame(*options) : std::get<desktop::ExitCode>(parsed)).value;
}
