/*
 * Turns a command line as the programs write it into an installed executable with arguments, and
 * starts it without waiting. splitCommandLine gives the words, and findProgram maps the first
 * word, trying it with and without ".exe". resolveCommand maps the arguments that lie under the
 * install root. startExecutable forks twice so the program is detached, and learns whether exec
 * failed through a pipe closed on exec.
 */
#include "platform/program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The ".exe" suffix is matched in any case.
bool endsWithExe(std::string_view p) {
  if (p.size() < 4) return false;
  std::string_view e = p.substr(p.size() - 4);
  return e[0] == '.' && (e[1] == 'e' || e[1] == 'E') && (e[2] == 'x' || e[2] == 'X') &&
         (e[3] == 'e' || e[3] == 'E');
}

bool isRegularFile(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string reason(int err) {
  switch (err) {
    case EACCES:
      return "sem permissão para executar o programa";
    case ENOEXEC:
      return "o arquivo não é um programa executável";
    case ENOENT:
      return "programa não encontrado";
    case ENOMEM:
    case EAGAIN:
      return "memória ou processos insuficientes para iniciar o programa";
    default:
      return "falha ao iniciar o programa (erro " + std::to_string(err) + ")";
  }
}

}  // namespace

// There is no quoting: blanks inside quotes still split words.
std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    std::size_t b = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > b) words.emplace_back(line.substr(b, i - b));
  }
  return words;
}

std::string findProgram(std::string_view programPath) {
  std::string asWritten(programPath);
  std::string other =
      endsWithExe(asWritten) ? asWritten.substr(0, asWritten.size() - 4) : asWritten + ".exe";
  // An executable wins over a plain file of the other name (a Windows .exe
  // copied beside the real program, say).
  std::string firstFile;
  for (const std::string& candidate : {asWritten, other}) {
    std::string real = mapPath(candidate);
    if (!isRegularFile(real)) continue;
    // The first candidate that is executable wins. Otherwise the first regular file is returned,
    // and exec will report the error.
    if (::access(real.c_str(), X_OK) == 0) return real;
    if (firstFile.empty()) firstFile = real;
  }
  return firstFile;
}

Command resolveCommand(std::string_view commandLine) {
  Command c;
  std::vector<std::string> words = splitCommandLine(commandLine);
  if (words.empty()) return c;
  c.executable = findProgram(words[0]);
  if (c.executable.empty()) {
    c.missing = words[0];
    return c;
  }
  for (std::size_t i = 1; i < words.size(); ++i)
    c.arguments.push_back(isInstallPath(words[i]) ? mapPath(words[i]) : words[i]);
  return c;
}

ProgramStart startProgram(std::string_view commandLine) {
  Command c = resolveCommand(commandLine);
  ProgramStart r;
  if (!c.missing.empty()) {
    r.missing = c.missing;
    return r;
  }
  // This happens only for an empty or all-blank line, since a missing program sets c.missing.
  if (c.executable.empty()) {
    r.error = "linha de comando vazia";
    return r;
  }
  return startExecutable(c.executable, c.arguments);
}

ProgramStart startExecutable(const std::string& executable, const std::vector<std::string>& arguments) {
  ProgramStart r;
  std::vector<std::string> words;
  words.push_back(executable);
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Everything the child needs is built before fork: after it only
  // async-signal-safe calls are made.
  std::vector<char*> argv;
  // argv points into words, which must stay alive until exec. data() is non-const since C++17.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // The grandchild runs the program, so nothing is left to reap; the pipe,
  // closed on exec, tells whether exec succeeded.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    r.error = reason(errno);
    return r;
  }
  pid_t child = ::fork();
  if (child < 0) {
    r.error = reason(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return r;
  }
  if (child == 0) {
    ::close(fds[0]);
    pid_t grandchild = ::fork();
    // The middle child exits at once; it writes to the pipe only when its own fork failed.
    if (grandchild != 0) {
      if (grandchild < 0) {
        int e = errno;
        (void)!::write(fds[1], &e, sizeof e);
      }
      ::_exit(0);
    }
    ::setsid();  // the program outlives the one that started it
    ::execv(argv[0], argv.data());
    // execv returns only on failure. Its errno goes to the parent through the pipe, and the 127
    // exit status is never read.
    int e = errno;
    (void)!::write(fds[1], &e, sizeof e);
    ::_exit(127);
  }
  ::close(fds[1]);
  int status = 0;
  // This reaps only the middle child, which exits quickly.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  do {
    // read blocks until the grandchild writes an errno or its write end closes, through a
    // successful exec (close on exec) or its exit. End of file gives 0.
    n = ::read(fds[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  ::close(fds[0]);
  // Anything short of a whole int, end of file included, counts as started.
  if (n == static_cast<ssize_t>(sizeof err)) {
    r.error = reason(err);
    return r;
  }
  r.started = true;
  return r;
}

}  // namespace platform
