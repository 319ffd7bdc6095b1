// The checks of a test script: each one counted, a failure printed as it happens, and the tally
// at the end as the script's exit status.
let failures = 0;
let passes = 0;

export function check(what, ok, detail = "") {
  if (ok) passes += 1;
  else {
    failures += 1;
    console.log(`FAILED: ${what}${detail ? ": " + detail : ""}`);
  }
}

export function report() {
  console.log(`${passes} passed, ${failures} failed`);
  process.exitCode = failures === 0 ? 0 : 1;
}
