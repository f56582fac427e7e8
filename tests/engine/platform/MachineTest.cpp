#include "engine/platform/Machine.h"

#include <fstream>
#include <sstream>

namespace tolvenar {
namespace {

/// Resident kilobytes of the ranges that are mapped from a file and cannot be written.
long ResidentReadOnlyFilePages() {
    std::ifstream report("/proc/self/smaps");
    long kilobytes = 0;
    bool counted = false;
    for (std::string line; std::getline(report, line);) {
        std::istringstream fields(line);
        std::string first, second, offset, device, inode, path;
        fields >> first >> second >> offset >> device >> inode >> path;
        if (!first.ends_with(':'))
            counted = second.size() == 4 && second[1] == '-' && path.starts_with('/');
        else if (first == "Rss:" && counted)
            kilobytes += std::stol(second);
    }
    return kilobytes;
}

// Pointers in a table are fixed up when the program is loaded, on pages that differ from the file's.
const char* const names[] = {"first", "second", "third"};

TEST(MachineTest, LetsGoOfUnchangedFilePagesAndKeepsThoseThatWereFixedUp) {
    const long before = ResidentReadOnlyFilePages();
    EXPECT_GT(Machine::ReleaseUnchangedFilePages(), 0u);
    EXPECT_LT(ResidentReadOnlyFilePages(), before / 2);
    EXPECT_EQ(std::string(names[1]) + names[2], "secondthird"); // and the code that runs comes back
    std::ostringstream text;
    text << 1.5 << names[0];
    EXPECT_EQ(text.str(), "1.5first");
}

} // namespace
} // namespace tolvenar
