std = "lua54"
max_line_length = 120
-- A script's hooks are globals of its own environment, which the framework calls by name.
allow_defined_top = true
ignore = { "131" }
read_globals = {
  "jsonHelper",
  -- The driver
  "wait", "wait_for", "tap", "drag", "type_text", "back", "screenshot", "quit",
}
-- Fields of native objects are written through these.
globals = { "Client", "Engine", "self" }
