// The core's own session for what a test did on the page: opened with the catalogue's
// separator, the page's start poll, then the same buttons, named by their ids.
const kCommands = { MaterCmnd: 'Material', CondCmnd: 'Installation', TempCmnd: 'Insulation', AmbCmnd: 'Ambient', NoOfWCmd: 'Conductors' };

export function ClickCommand(core, session, id) {
  session.click(core.Command[kCommands[id]]);
}

// The caller deletes the session.
export function ClickedSession(core, catalogue, clicks = []) {
  const session = new core.Session(catalogue['.'] ?? '.');
  session.chooseSize(session.view().sizeRow);
  for (const id of clicks) ClickCommand(core, session, id);
  return session;
}

// What a session after those clicks answers to `read`, the session deleted after.
export function AfterClicks(core, catalogue, clicks, read) {
  const session = ClickedSession(core, catalogue, clicks);
  try {
    return read(session);
  } finally {
    session.delete();
  }
}

export function Tr(catalogue, english) {
  return catalogue[english] ?? english;
}
