// The one writer of the program's files: where it writes through links,
// when it replaces the file and when it writes in place, what it leaves
// when writing fails, and the words in which each writer reports it.
#include "FileFaults.h"
#include "FileReplacer.h"
#include "OldSearchFile.h"
#include "Save.h"
#include "SettingsFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>

#include <wx/filename.h>

namespace {

// Writes bytes to path; on failure, reason (when given) says why.
bool replace(const wxString& path, const std::string& bytes, wxString* reason = nullptr)
{
    FileReplacer file(path);
    if (file.isOk()) {
        file.stream().Write(bytes.data(), bytes.size());
        if (file.commit())
            return true;
    }
    if (reason)
        *reason = file.error();
    return false;
}

std::string linkText(const wxString& path)
{
    char text[4096];
    const ssize_t n = readlink(path.fn_str(), text, sizeof text);
    return n < 0 ? std::string() : std::string(text, static_cast<size_t>(n));
}

class FileReplacerTest : public ::testing::Test {
protected:
    void SetUp() override { LogCapture::instance().clear(); }
    TempWorkDir dir;
};

// ---- Links -------------------------------------------------------------------

struct LinkCase {
    const char* name;
    // Each link's path and text, "@" in the text standing for the test folder.
    std::vector<std::pair<const char*, const char*>> links;
    const char* written; // the file that must hold the new text; nullptr: refused
    const char* reason;
};

const LinkCase linkCases[] = {
    {"OneLink", {{"l1", "real.txt"}}, "real.txt", nullptr},
    {"ChainThroughAnotherFolder", {{"l1", "sub/l2"}, {"sub/l2", "../real.txt"}}, "real.txt", nullptr},
    {"AbsoluteLinkInTheChain", {{"l1", "@/sub/l2"}, {"sub/l2", "l3"}, {"sub/l3", "@/real.txt"}}, "real.txt", nullptr},
    {"ChainEndingNowhereMakesTheFile", {{"l1", "l2"}, {"l2", "sub/new.txt"}}, "sub/new.txt", nullptr},
    {"Loop", {{"l1", "l2"}, {"l2", "l1"}}, nullptr, "Too many levels of symbolic links"},
};

class LinkTest : public FileReplacerTest, public ::testing::WithParamInterface<LinkCase> {};

// Writing through l1 -> l2 -> real writes real and leaves every link as it was.
TEST_P(LinkTest, WritesTheFileAtTheEndOfTheChain)
{
    const LinkCase& c = GetParam();
    ASSERT_TRUE(writeBytes(dir.file("real.txt"), "old"));
    ASSERT_TRUE(writeBytes(dir.file("sub/keep"), "keep"));
    // A link's text, "@" standing for the test folder.
    const auto textOf = [this](const auto& target) {
        wxString text = wxString::FromUTF8(target);
        text.Replace("@", dir.path());
        return text;
    };
    for (const auto& link : c.links)
        ASSERT_EQ(0, symlink(textOf(link.second).fn_str(), dir.file(link.first).fn_str())) << link.first;
    const std::vector<wxString> before = namesIn(dir.path());

    wxString reason;
    const bool written = replace(dir.file("l1"), "new", &reason);

    EXPECT_EQ(c.written != nullptr, written) << reason;
    if (c.written) {
        EXPECT_EQ("new", readBytes(dir.file(c.written)));
        EXPECT_TRUE(S_ISREG(statOf(dir.file(c.written)).st_mode));
    } else {
        EXPECT_TRUE(reason.Contains(c.reason)) << reason;
        EXPECT_EQ("old", readBytes(dir.file("real.txt")));
    }
    for (const auto& link : c.links) {
        EXPECT_TRUE(S_ISLNK(statOf(dir.file(link.first)).st_mode)) << link.first;
        EXPECT_EQ(textOf(link.second).utf8_string(), linkText(dir.file(link.first))) << link.first;
    }
    EXPECT_EQ(before, namesIn(dir.path()));
    for (const wxString& name : namesIn(dir.file("sub")))
        EXPECT_FALSE(name.StartsWith(".")) << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Chains, LinkTest, ::testing::ValuesIn(linkCases),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// ---- Replacing through a temporary file ----------------------------------------

// The new file takes the old one's place with its mode, owner and group
// (as root, the owner is another user's, which the new file must keep too).
TEST_F(FileReplacerTest, ReplacedFileKeepsModeOwnerAndGroup)
{
    const wxString path = dir.file("data.txt");
    ASSERT_TRUE(writeBytes(path, "old"));
    ASSERT_EQ(0, chmod(path.fn_str(), 0640));
    ASSERT_TRUE(giveToUnprivilegedUser(path));
    const struct stat old = statOf(path);

    ASSERT_TRUE(replace(path, "new")) << LogCapture::instance().dump();

    const struct stat now = statOf(path);
    EXPECT_EQ("new", readBytes(path));
    EXPECT_NE(old.st_ino, now.st_ino) << "the file was replaced, not written over";
    EXPECT_EQ(0640u, now.st_mode & 07777);
    EXPECT_EQ(old.st_uid, now.st_uid);
    EXPECT_EQ(old.st_gid, now.st_gid);
    EXPECT_EQ(std::vector<wxString>{"data.txt"}, namesIn(dir.path()));
}

// ---- Writing in place ------------------------------------------------------------

struct InPlaceCase {
    const char* name;
    bool needsRoot;  // to make a file that belongs to another user
    bool asNobody;   // written from an unprivileged process
    // Arranges the folder and its file data.txt; false when it could not.
    bool (*arrange)(const wxString& folder, const wxString& file);
};

const InPlaceCase inPlaceCases[] = {
    // Renaming over one of two names would part them.
    {"HardLinkedFile", false, false,
     [](const wxString& folder, const wxString& file) {
         return link(file.fn_str(), (folder + "/other.txt").fn_str()) == 0;
     }},
    // The user may write the file but not the folder: no temporary file.
    {"FolderTheUserMayNotWrite", false, true,
     [](const wxString& folder, const wxString& file) {
         return giveToUnprivilegedUser(file) && giveToUnprivilegedUser(folder) && chmod(folder.fn_str(), 0555) == 0;
     }},
    // A shared folder, a file of root's that anyone may write: a new file
    // would belong to the writer.
    {"SomeoneElsesFileInASharedFolder", true, true,
     [](const wxString& folder, const wxString& file) {
         return chmod(folder.fn_str(), 01777) == 0 && chmod(file.fn_str(), 0666) == 0;
     }},
};

class InPlaceTest : public FileReplacerTest, public ::testing::WithParamInterface<InPlaceCase> {};

// The same file, shorter now, with its owner; nothing new in the folder.
TEST_P(InPlaceTest, WritesTheFileItself)
{
    const InPlaceCase& c = GetParam();
    if (c.needsRoot && !runningAsRoot())
        GTEST_SKIP() << "only root can make a file that belongs to another user";
    ASSERT_EQ(0, chmod(dir.path().fn_str(), 0755));
    const wxString folder = dir.file("folder");
    const wxString path = folder + "/data.txt";
    ASSERT_TRUE(writeBytes(path, "old content, longer than the new"));
    ASSERT_TRUE(c.arrange(folder, path));
    const struct stat old = statOf(path);
    const std::vector<wxString> before = namesIn(folder);

    const auto write = [&path] { return replace(path, "new") ? 0 : 1; };
    const int result = c.asNobody ? inUnprivilegedChild(write) : write();
    chmod(folder.fn_str(), 0755);

    ASSERT_NE(125, result) << "cannot switch to an unprivileged user";
    EXPECT_EQ(0, result) << LogCapture::instance().dump();
    EXPECT_EQ("new", readBytes(path));
    const struct stat now = statOf(path);
    EXPECT_EQ(old.st_ino, now.st_ino);
    EXPECT_EQ(old.st_uid, now.st_uid);
    EXPECT_EQ(old.st_nlink, now.st_nlink);
    EXPECT_EQ(before, namesIn(folder));
}

INSTANTIATE_TEST_SUITE_P(Files, InPlaceTest, ::testing::ValuesIn(inPlaceCases),
                         [](const ::testing::TestParamInfo<InPlaceCase>& info) {
                             return std::string(info.param.name);
                         });

// Nothing reaches a file written in place before commit(), and a write that
// fails there puts the old contents back.
TEST_F(FileReplacerTest, InPlaceFailureLeavesTheOldContents)
{
    const wxString path = dir.file("data.txt");
    ASSERT_TRUE(writeBytes(path, "old content"));
    ASSERT_EQ(0, link(path.fn_str(), dir.file("other.txt").fn_str()));
    {
        FileReplacer abandoned(path);
        ASSERT_TRUE(abandoned.isOk());
        abandoned.stream().Write("new", 3);
    }
    EXPECT_EQ("old content", readBytes(path));

    wxString reason;
    bool written = true;
    {
        FileSizeLimit limit(4096);
        written = replace(path, std::string(8192, 'x'), &reason);
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(reason.Contains("File too large")) << reason;
    EXPECT_EQ("old content", readBytes(path));
    EXPECT_EQ("old content", readBytes(dir.file("other.txt")));
}

// The file as a reader that waits for the writers' lock sees it.
std::string readUnderLock(const wxString& path)
{
    const int fd = open(path.fn_str(), O_RDONLY);
    struct flock whole = {};
    whole.l_type = F_RDLCK;
    whole.l_whence = SEEK_SET;
    std::string bytes;
    if (fd >= 0 && fcntl(fd, F_SETLKW, &whole) == 0) {
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<size_t>(n));
    }
    if (fd >= 0)
        close(fd);
    return bytes;
}

// Two processes writing one file in place by turns, a long text and a short
// one: after every write the file holds one of them whole, never the short
// one with the rest of the long one or zero bytes after it.
TEST_F(FileReplacerTest, TwoWritersInPlaceNeverMixTheirBytes)
{
    const wxString path = dir.file("data.txt");
    const std::string texts[] = {std::string(3000, 'a') + "\n", std::string(100, 'b') + "\n"};
    ASSERT_TRUE(writeBytes(path, texts[0]));
    ASSERT_EQ(0, link(path.fn_str(), dir.file("other.txt").fn_str()));

    std::vector<pid_t> writers;
    for (const std::string& text : texts) {
        fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0; i < 300; ++i) {
                if (!replace(path, text))
                    _exit(2);
                const std::string seen = readUnderLock(path);
                if (seen != texts[0] && seen != texts[1])
                    _exit(1);
            }
            _exit(0);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(writer, waitpid(writer, &status, 0));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "1: a write left the file mixed, 2: a write failed (" << status << ")";
    }
}

// ---- What killed writes left ----------------------------------------------------

std::string thisHost()
{
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// A process that has ended, its id not yet taken again.
pid_t endedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A child that runs while this object lives.
class RunningProcess {
public:
    RunningProcess()
    {
        if (pipe(fds_) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            char byte;
            close(fds_[1]);
            while (read(fds_[0], &byte, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        close(fds_[0]);
    }
    ~RunningProcess()
    {
        close(fds_[1]);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    pid_t pid() const { return pid_; }

private:
    int fds_[2] = {-1, -1};
    pid_t pid_ = -1;
};

// The temporary file of a write still going on names its process and its
// machine, so that another write can tell it from a leftover.
TEST_F(FileReplacerTest, TemporaryFileNamesItsProcessAndMachine)
{
    const wxString path = dir.file("data.txt");
    FileReplacer file(path);
    ASSERT_TRUE(file.isOk());
    const std::string expected = ".data.txt." + std::to_string(getpid()) + "-";
    const std::vector<wxString> names = namesIn(dir.path());
    ASSERT_EQ(1u, names.size());
    const std::string name = names[0].utf8_string();
    const std::string machine = "@" + thisHost() + ".tmp";
    EXPECT_EQ(0u, name.find(expected)) << name;
    EXPECT_EQ(name.size() - machine.size(), name.rfind(machine)) << name;
}

// A write removes the temporary files of its own file whose process has
// ended on this machine, with or without the machine in the name; those of
// a process still running, of another machine or of another file stay.
TEST_F(FileReplacerTest, WriteRemovesLeftoversOfEndedProcessesOnly)
{
    const RunningProcess running;
    ASSERT_GT(running.pid(), 0);
    const std::string ended = std::to_string(endedProcess());
    const std::string runs = std::to_string(running.pid());
    const std::string host = thisHost();
    const struct {
        std::string name;
        bool stays;
    } leftovers[] = {
        {".data.txt." + ended + "-0@" + host + ".tmp", false},
        {".data.txt." + ended + "-7.tmp", false},
        {".data.txt." + runs + "-0@" + host + ".tmp", true},
        {".data.txt." + runs + "-1.tmp", true},
        {".data.txt." + ended + "-0@elsewhere.tmp", true},
        {".other.txt." + ended + "-0@" + host + ".tmp", true},
        {".data.txt.old." + ended + "-0@" + host + ".tmp", true},
    };
    ASSERT_TRUE(writeBytes(dir.file("data.txt"), "old"));
    std::vector<wxString> staying{"data.txt"};
    for (const auto& leftover : leftovers) {
        ASSERT_TRUE(writeBytes(dir.file(leftover.name), "part of a write"));
        if (leftover.stays)
            staying.push_back(leftover.name);
    }
    std::sort(staying.begin(), staying.end());

    ASSERT_TRUE(replace(dir.file("data.txt"), "new")) << LogCapture::instance().dump();

    EXPECT_EQ("new", readBytes(dir.file("data.txt")));
    EXPECT_EQ(staying, namesIn(dir.path()));
}

// ---- Refused before anything is written ------------------------------------------

// A file without write permission is refused for root too, who could
// replace it; a pipe in the file's place is refused at once, not opened.
TEST_F(FileReplacerTest, ReadOnlyFilesAndPipesAreRefused)
{
    const wxString readOnly = dir.file("kept.txt");
    ASSERT_TRUE(writeBytes(readOnly, "protected"));
    ASSERT_EQ(0, chmod(readOnly.fn_str(), 0444));
    const wxString pipe = dir.file("pipe");
    ASSERT_EQ(0, mkfifo(pipe.fn_str(), 0644));

    wxString reason;
    EXPECT_FALSE(replace(readOnly, "new", &reason));
    EXPECT_TRUE(reason.Contains("read-only")) << reason;
    EXPECT_EQ("protected", readBytes(readOnly));

    EXPECT_FALSE(replace(pipe, "new", &reason));
    EXPECT_TRUE(reason.Contains("not a regular file")) << reason;
    EXPECT_TRUE(S_ISFIFO(statOf(pipe).st_mode));
    EXPECT_EQ((std::vector<wxString>{"kept.txt", "pipe"}), namesIn(dir.path()));
}

// ---- Disks that cannot take the new contents ------------------------------------

struct DiskCase {
    const char* name;
    const char* fileSystem; // tmpfs sets room aside before a write, ramfs cannot
    bool full;
    // Written in place (a second hard link) by the unprivileged user, who
    // may write the file (mode 0200) but not read it back to undo a write.
    bool inPlaceUnreadable;
    const char* reason; // nullptr: written
};

const DiskCase diskCases[] = {
    {"FullDisk", "tmpfs", true, false, "No space left on device"},
    // The room is asked for before the first byte is written over.
    {"FullDiskInPlaceUnreadable", "tmpfs", true, true, "No space left on device"},
    {"NoRoomSetAsideInPlaceUnreadable", "ramfs", false, true, "could not be undone"},
    // A file that can be read back is written, and put back if that fails.
    {"NoRoomSetAsideInPlace", "ramfs", false, false, nullptr},
};

// The child's answers.
enum DiskResult { diskOk, diskWritten, diskNotWritten, diskWrongReason, diskOldLost, diskLeftOver, diskNoMount = 77 };

// The old file: longer than the page the disk gives it, so that a write
// over it changes bytes before the disk is found full.
const std::string oldContents = std::string(1892, 'o');

// Mounts a small disk of its own on folder, in a mount namespace of the
// calling process's own so that nothing outlives it: a child's.
bool mountOwnDisk(const wxString& folder, const char* fileSystem, const char* options)
{
    return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && mount(fileSystem, folder.fn_str(), fileSystem, 0, options) == 0;
}

// Runs step in a child process and gives its exit status, or -1.
int inChild(const std::function<int()>& step)
{
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0)
        _exit(step());
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// On a small disk, filled up when the case says so, a file is replaced.
int replaceOnADisk(const wxString& folder, const DiskCase& c)
{
    if (!mountOwnDisk(folder, c.fileSystem, "size=64k"))
        return diskNoMount;
    const wxString target = folder + "/settings";
    if (!writeBytes(target, oldContents))
        return diskNoMount;
    std::vector<wxString> names{"settings"};
    if (c.inPlaceUnreadable) {
        if (link(target.fn_str(), (folder + "/other").fn_str()) != 0 || chmod(target.fn_str(), 0200) != 0
            || !giveToUnprivilegedUser(target))
            return diskNoMount;
        names.insert(names.begin(), "other");
    }
    if (c.full) {
        const int filler = open((folder + "/filler").fn_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        close(filler);
        names.insert(names.begin(), "filler");
    }

    wxString reason;
    bool written = false;
    if (c.inPlaceUnreadable) {
        const UnprivilegedScope user;
        if (user.failed())
            return diskNoMount;
        written = replace(target, std::string(16384, 'n'), &reason);
    } else {
        written = replace(target, std::string(16384, 'n'), &reason);
    }
    if (!c.reason)
        return !written ? diskNotWritten : readBytes(target) != std::string(16384, 'n') ? diskOldLost : diskOk;
    if (written)
        return diskWritten;
    if (!reason.Contains(c.reason))
        return diskWrongReason;
    if (readBytes(target) != oldContents)
        return diskOldLost;
    if (namesIn(folder) != names)
        return diskLeftOver;
    return diskOk;
}

class DiskTest : public FileReplacerTest, public ::testing::WithParamInterface<DiskCase> {};

// What cannot be written whole is refused with the old file as it was, and
// no temporary file is left behind.
TEST_P(DiskTest, LeavesTheOldFileWholeOrWritesTheNewOne)
{
    const wxString folder = dir.file("disk");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    ASSERT_EQ(0, chmod(dir.path().fn_str(), 0755));
    const int result = inChild([&folder] { return replaceOnADisk(folder, GetParam()); });
    switch (result) {
    case diskNoMount:
        GTEST_SKIP() << "this user may not mount a small disk of its own, or become another user";
    case diskOk:
        break;
    case diskWritten:
        FAIL() << "the write reported success";
    case diskNotWritten:
        FAIL() << "the write was refused";
    case diskWrongReason:
        FAIL() << "the failure does not give the reason";
    case diskOldLost:
        FAIL() << "the old file was changed";
    case diskLeftOver:
        FAIL() << "a temporary file was left behind";
    default:
        FAIL() << "the child ended with " << result;
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskTest, ::testing::ValuesIn(diskCases),
                         [](const ::testing::TestParamInfo<DiskCase>& info) { return std::string(info.param.name); });


// ---- What each writer reports ------------------------------------------------------

bool saveResults(const wxString& path, const wxString& text)
{
    wxString row[] = {text};
    wxString* table[] = {row};
    PelvarSave saver;
    saver.setRows(1);
    saver.setColumns(1);
    saver.setFilePath(path);
    saver.setArray(table);
    return saver.saveFile();
}

bool writeOldSearch(const wxString& path, const wxString& text)
{
    return OldSearchFile::write(path, 1, 1, [&text](int, int) { return text; });
}

bool writeSettings(const wxString& path, const wxString& text)
{
    return SettingsFile::replaceLines(path, wxArrayString(1, text));
}

struct WriterCase {
    const char* name;
    // Writes a file that holds text as the writer does.
    bool (*write)(const wxString& path, const wxString& text);
    const char* failure; // its error up to the file's name
    const char* piece;   // what holds the text, in its error
};

const WriterCase writerCases[] = {
    {"SavedResults", saveResults, "Could not save the results to", "cell"},
    {"OldSearch", writeOldSearch, "Could not write the previous search to", "cell"},
    {"SettingsFile", writeSettings, "Could not write", "line"},
};

class WriterTest : public FileReplacerTest, public ::testing::WithParamInterface<WriterCase> {};

// Text that UTF-8 cannot hold and a file that takes no more bytes are told
// apart, in one error naming the file, whether the file is replaced or
// written in place; the file stays as it was.
TEST_P(WriterTest, SaysWhyInItsOwnWords)
{
    const WriterCase& c = GetParam();
    struct Fault {
        const char* name;
        wxString text;
        rlim_t sizeLimit; // 0: none
        wxString reason;
    };
    const Fault faults[] = {
        {"unencodable", wxString("a") + wxUniChar(0xD800), 0,
         wxString::Format("a %s holds text that cannot be written as UTF-8", c.piece)},
        {"file size limit", wxString('x', 100), 8, "File too large"},
    };
    int attempt = 0;
    for (const bool inPlace : {false, true}) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(fault.name) + (inPlace ? ", in place" : ", replaced"));
            const wxString folder = dir.file(wxString::Format("%d", ++attempt));
            const wxString path = folder + "/target";
            ASSERT_TRUE(writeBytes(path, "old"));
            if (inPlace) {
                ASSERT_EQ(0, link(path.fn_str(), (folder + "/second name").fn_str()));
            }
            const std::vector<wxString> before = namesIn(folder);
            LogCapture::instance().clear();

            bool written = true;
            {
                const std::unique_ptr<FileSizeLimit> limit(fault.sizeLimit ? new FileSizeLimit(fault.sizeLimit)
                                                                           : nullptr);
                written = c.write(path, fault.text);
            }

            EXPECT_FALSE(written);
            ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
            EXPECT_EQ(wxString::Format("%s '%s': %s.", c.failure, path, fault.reason).utf8_string(),
                      LogCapture::instance().entries()[0].text.utf8_string());
            EXPECT_EQ("old", readBytes(path));
            EXPECT_EQ(before, namesIn(folder));
        }
    }
}

// The child's answers.
enum InodeResult { inodesOk, inodesNotWritten, inodesNotInPlace, inodesWrongLog, inodesNoMount = 77 };

// With no inode left for a temporary file, a file that could have been
// replaced is written in place instead, and a warning names it, since a
// crash during that write would leave it mixed.
TEST_P(WriterTest, WarnsWhenNoInodeIsLeftForATemporaryFile)
{
    const WriterCase& c = GetParam();
    const wxString folder = dir.file("disk");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const int result = inChild([&folder, &c] {
        const wxString path = folder + "/target";
        if (!mountOwnDisk(folder, "tmpfs", "size=64k,nr_inodes=8") || !writeBytes(path, "old"))
            return int(inodesNoMount);
        for (int i = 0;; ++i) {
            const int fd = open(wxString::Format("%s/filler%d", folder, i).fn_str(), O_WRONLY | O_CREAT, 0644);
            if (fd < 0)
                break;
            close(fd);
        }
        const ino_t inode = statOf(path).st_ino;
        LogCapture::instance().clear();
        if (!c.write(path, "new"))
            return int(inodesNotWritten);
        const std::string now = readBytes(path);
        if (statOf(path).st_ino != inode || now.find("new") == std::string::npos || now.find("old") != std::string::npos)
            return int(inodesNotInPlace);
        const auto& entries = LogCapture::instance().entries();
        const wxString warning = wxString::Format("Could not make a temporary file beside '%s' (No space left on "
                                                  "device), so it is written over in place: a crash during the write "
                                                  "could leave it mixed.",
                                                  path);
        if (entries.size() != 1 || entries[0].level != wxLOG_Warning || entries[0].text != warning) {
            fprintf(stderr, "%s", LogCapture::instance().dump().utf8_str().data());
            return int(inodesWrongLog);
        }
        return int(inodesOk);
    });
    switch (result) {
    case inodesNoMount:
        GTEST_SKIP() << "this user may not mount a small disk of its own";
    case inodesOk:
        break;
    case inodesNotWritten:
        FAIL() << "the write failed";
    case inodesNotInPlace:
        FAIL() << "the file was not written in place";
    case inodesWrongLog:
        FAIL() << "the log does not hold the one warning naming the file";
    default:
        FAIL() << "the child ended with " << result;
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterTest, ::testing::ValuesIn(writerCases),
                         [](const ::testing::TestParamInfo<WriterCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
