#include <windows.h>

#include <string>

#include "app/child_process.h"

namespace dsimplex::testing_support {

namespace {

std::wstring toWide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// One argument as the child's C runtime splits the command line again: in double quotes, with
// each quote escaped and the backslashes before a quote (or before the closing one) doubled.
void appendQuoted(std::wstring& line, const std::wstring& argument) {
  line += L" \"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

std::string readAll(HANDLE handle) {
  std::string text;
  char block[65536];
  DWORD got = 0;
  while (ReadFile(handle, block, sizeof block, &got, nullptr) != 0 && got > 0) {
    text.append(block, got);
  }
  return text;
}

// The golden files end lines in "\n": CR LF is read as one, and any other CR is kept.
std::string lineFeedsOnly(const std::string& text) {
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
  }
  return lines;
}

// One start of the child, or none: a ChildRun with status -2 and the reason in err when Windows
// (or Wine) did not start it.
ChildRun runOnce(const std::wstring& program, std::wstring line, std::wstring& block,
                 const ChildSetup& setup) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE outRead = nullptr;
  HANDLE outWrite = nullptr;
  HANDLE errRead = nullptr;
  HANDLE errWrite = nullptr;
  ChildRun run;
  if (CreatePipe(&outRead, &outWrite, &inherit, 0) == 0 ||
      CreatePipe(&errRead, &errWrite, &inherit, 0) == 0) {
    run.err = "CreatePipe failed with error " + std::to_string(GetLastError());
    return run;
  }
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  HANDLE full = INVALID_HANDLE_VALUE;
  if (setup.target == StandardOutput::DevFull) {
    full = CreateFileW(L"/dev/full", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       OPEN_EXISTING, 0, nullptr);
  }
  HANDLE input = INVALID_HANDLE_VALUE;
  if (!setup.input.empty()) {
    input = CreateFileW(toWide(setup.input).c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit,
                        OPEN_EXISTING, 0, nullptr);
  }
  const std::wstring directory = toWide(setup.directory);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input != INVALID_HANDLE_VALUE ? input : GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = setup.target == StandardOutput::DevFull ? full : outWrite;
  startup.hStdError = errWrite;
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT, setup.environment.empty() ? nullptr : block.data(),
                     setup.directory.empty() ? nullptr : directory.c_str(), &startup, &process);
  const DWORD startError = GetLastError();
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  if (full != INVALID_HANDLE_VALUE) CloseHandle(full);
  if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
  if (started != 0) {
    // Standard error holds a few lines, far less than a pipe buffers, so reading the two in turn
    // cannot block.
    run.rawOut = readAll(outRead);
    run.out = lineFeedsOnly(run.rawOut);
    run.err = lineFeedsOnly(readAll(errRead));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    // As a POSIX shell would see it: the low 8 bits.
    run.status = static_cast<int>(code & 0xFFU);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  } else {
    run.err = "CreateProcessW failed with error " + std::to_string(startError);
  }
  CloseHandle(outRead);
  CloseHandle(errRead);
  return run;
}

}  // namespace

ChildRun runBinary(const std::vector<std::string>& args, const ChildSetup& setup) {
  const StandardOutput target = setup.target;
  if (target == StandardOutput::Terminal || target == StandardOutput::PipeBesideErrorTerminal) {
    return {};
  }
  const std::wstring program = toWide(DSIMPLEX_BINARY);
  std::wstring line = L"\"" + program + L"\"";
  for (const std::string& a : args) appendQuoted(line, toWide(a));
  // A block of "NAME=value" strings, each ending in a zero, and one zero more at its end.
  std::wstring block;
  for (const std::string& e : setup.environment) block += toWide(e) + L'\0';
  block += L'\0';
  // On a loaded machine Wine at times fails to start a program, or ends one it never started:
  // nothing on either channel and a failing status. dsimplex says something whenever it fails,
  // so only such a run is started again, at most twice; any other result stands.
  ChildRun run;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) Sleep(200U * static_cast<DWORD>(attempt));
    run = runOnce(program, line, block, setup);
    const bool neverStarted = run.status == -2;
    const bool silentFailure = run.status != 0 && run.rawOut.empty() && run.err.empty();
    if (!neverStarted && !silentFailure) break;
  }
  return run;
}

bool onWindows() { return true; }

}  // namespace dsimplex::testing_support
