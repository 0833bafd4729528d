/*
 * Keeps one process-wide map from a (class name, handler name) pair to its handler. The map is
 * built on first use inside a function. Adding the same pair again replaces the earlier handler, a
 * failed lookup yields nullptr, and clear forgets every class so they must register again.
 */
#include "core/helpers/MouseHelperRegistry.h"

#include <map>
#include <string>
#include <utility>

namespace helpers {

namespace {
std::map<std::pair<std::string, std::string>, MouseHandler, std::less<>>& table() {
    static std::map<std::pair<std::string, std::string>, MouseHandler, std::less<>> handlers;
    return handlers;
}
}  // namespace

void MouseHelperRegistry::add(std::string_view className, std::string_view handlerName, MouseHandler fn) {
    table()[{std::string(className), std::string(handlerName)}] = fn;
}

MouseHandler MouseHelperRegistry::find(const MouseHelperClass& cls, std::string_view handlerName) {
    // The pair is built as owned strings from the class name and handler name views before the
    // lookup.
    auto it = table().find(std::pair<std::string, std::string>(cls.name, handlerName));
    return it == table().end() ? nullptr : it->second;
}

void MouseHelperRegistry::clear() { table().clear(); }

}  // namespace helpers
