// The part viewer: the embedded binary glTF (metres, y up) drawn with its
// colours, orbit and zoom, fit to view; the panel shows the part list and the
// messages from the build report. Texts from the data are inserted as text,
// never as markup. After the first frame the status object is written into
// #kv-status for checks: meshes, bodies (names and colours), the scene box in
// millimetres (z up), the share of canvas pixels that are not background, and
// any script error.
(function () {
  'use strict';
  var status = { done: false, error: null, meshes: 0, triangles: 0, bodies: [], box: null, coverage: 0 };
  function writeStatus() { document.getElementById('kv-status').textContent = JSON.stringify(status); }
  function fail(e) {
    status.error = String(e && e.message ? e.message : e);
    status.done = true;
    writeStatus();
    var note = document.getElementById('note');
    note.textContent = 'The part cannot be shown: ' + status.error;
    note.hidden = false;
  }
  window.addEventListener('error', function (ev) { fail(ev.message || ev.error); });

  function text(id, value) { document.getElementById(id).textContent = value; }
  function fmt(v) { return (Math.round(v * 1000) / 1000).toString(); }
  function hex(c) {
    function two(v) { var s = Math.round(Math.max(0, Math.min(1, v)) * 255).toString(16); return s.length < 2 ? '0' + s : s; }
    return '#' + two(c[0]) + two(c[1]) + two(c[2]);
  }
  // glTF colours are linear; what the part's colour was given as is sRGB.
  function toSrgb(v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * Math.pow(v, 1 / 2.4) - 0.055; }
  function decode(base64) {
    var s = atob(base64), bytes = new Uint8Array(s.length);
    for (var i = 0; i < s.length; ++i) bytes[i] = s.charCodeAt(i);
    return bytes.buffer;
  }

  var data;
  try {
    data = JSON.parse(document.getElementById('kv-data').textContent);
  } catch (e) { fail(e); return; }
  var report = data.report || {};
  text('title', data.title || 'Part');
  document.title = (data.title || 'Part') + ' \u2013 Kelvara';

  // The part list and the messages of the report.
  var rows = document.querySelector('#parts tbody');
  function addRows(bodies) {
  bodies.forEach(function (b) {
    var tr = document.createElement('tr');
    var sw = document.createElement('span');
    sw.className = 'swatch';
    if (b.colour) sw.style.background = hex(b.colour);
    var cells = [sw, b.name || '', b.volume !== undefined ? fmt(b.volume) : '',
      b.box ? [0, 1, 2].map(function (i) { return fmt(b.box.max[i] - b.box.min[i]); }).join(' × ') : ''];
    cells.forEach(function (c, i) {
      var td = document.createElement('td');
      if (typeof c === 'string') td.textContent = c; else td.appendChild(c);
      if (i >= 2) td.className = 'num';
      tr.appendChild(td);
    });
    rows.appendChild(tr);
  });
  }
  addRows(report.bodies || []);
  var list = document.getElementById('messages');
  var messages = (report.messages || []).concat(data.notes || []);
  if (messages.length === 0) messages = ['none'];
  messages.forEach(function (m) {
    var li = document.createElement('li');
    li.textContent = m;
    list.appendChild(li);
  });

  var canvas = document.getElementById('canvas');
  var view = document.getElementById('view');
  var renderer = new THREE.WebGLRenderer({ canvas: canvas, antialias: true, preserveDrawingBuffer: true });
  renderer.setPixelRatio(1);
  renderer.setClearColor(0xffffff, 1);
  var scene = new THREE.Scene();
  scene.add(new THREE.HemisphereLight(0xffffff, 0x808080, 0.9));
  var camera = new THREE.PerspectiveCamera(35, 1, 0.001, 1000);
  var sun = new THREE.DirectionalLight(0xffffff, 0.6);
  camera.add(sun);
  sun.position.set(1, 1, 2);
  scene.add(camera);
  var controls = new THREE.OrbitControls(camera, canvas);
  var part = null, partBox = new THREE.Box3();

  function resize() {
    var w = Math.max(1, view.clientWidth), h = Math.max(1, view.clientHeight);
    renderer.setSize(w, h, false);
    camera.aspect = w / h;
    camera.updateProjectionMatrix();
  }
  // The camera looks at the box's centre from the front right above, far
  // enough that the box's bounding sphere fits the narrower field of view
  // with a margin (corners of the box lie on that sphere).
  function fit() {
    if (!part || partBox.isEmpty()) return;
    var centre = partBox.getCenter(new THREE.Vector3());
    var radius = Math.max(partBox.getSize(new THREE.Vector3()).length() / 2, 1e-6);
    var vfov = camera.fov * Math.PI / 180;
    var hfov = 2 * Math.atan(Math.tan(vfov / 2) * camera.aspect);
    var distance = 1.15 * radius / Math.sin(Math.min(vfov, hfov) / 2);
    var dir = new THREE.Vector3(1, 0.8, 1.2).normalize();
    camera.position.copy(centre).addScaledVector(dir, distance);
    camera.near = distance / 100;
    camera.far = distance * 100;
    camera.updateProjectionMatrix();
    controls.target.copy(centre);
    controls.update();
  }
  function render() { renderer.render(scene, camera); }
  controls.addEventListener('change', render);
  window.addEventListener('resize', function () { resize(); render(); });
  document.getElementById('fit').addEventListener('click', function () { fit(); render(); });

  // Share of canvas pixels that differ from the white background.
  function coverage() {
    var gl = renderer.getContext();
    var w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
    var px = new Uint8Array(w * h * 4);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, px);
    var n = 0;
    for (var i = 0; i < px.length; i += 4)
      if (px[i] < 250 || px[i + 1] < 250 || px[i + 2] < 250) ++n;
    return n / (w * h);
  }

  // The bodies are the file's nodes holding a mesh: their names, and the
  // colour of their first primitive's material.
  function bodiesOf(json) {
    var materials = json.materials || [], meshes = json.meshes || [];
    return (json.nodes || []).filter(function (n) { return n.mesh !== undefined; }).map(function (n) {
      var prim = ((meshes[n.mesh] || {}).primitives || [])[0] || {};
      var pbr = (materials[prim.material] || {}).pbrMetallicRoughness || {};
      var f = pbr.baseColorFactor || [1, 1, 1, 1];
      return { name: n.name || '', colour: [0, 1, 2].map(function (i) { return Math.round(toSrgb(f[i]) * 1000) / 1000; }) };
    });
  }

  function describe(root, json) {
    root.updateMatrixWorld(true);
    root.traverse(function (o) {
      if (!o.isMesh) return;
      status.meshes += 1;
      var g = o.geometry;
      status.triangles += g.index ? g.index.count / 3 : g.attributes.position.count / 3;
      // Parts are shown matt: the file's default metalness would draw them black.
      (Array.isArray(o.material) ? o.material : [o.material]).forEach(function (m) {
        if (m && m.metalness !== undefined) { m.metalness = 0; m.roughness = 0.6; }
      });
    });
    status.bodies = bodiesOf(json);
    // A file shown without a build report lists the bodies it holds.
    if (!report.bodies) addRows(status.bodies);
    if (status.meshes > 0) {
      partBox.setFromObject(root);
      var lo = partBox.min, hi = partBox.max;
      // Metres, y up, back to millimetres, z up: (x, y, z) = (X, -Z, Y).
      status.box = { min: [lo.x * 1000, -hi.z * 1000, lo.y * 1000], max: [hi.x * 1000, -lo.z * 1000, hi.y * 1000] };
      var b = status.box;
      text('box', 'Overall box: ' + [0, 1, 2].map(function (i) { return fmt(b.max[i] - b.min[i]); }).join(' × ') + ' mm');
    } else {
      var note = document.getElementById('note');
      note.textContent = 'The scene is empty: there is no part to show.';
      note.hidden = false;
      text('box', 'Overall box: none');
    }
  }

  resize();
  try {
    new THREE.GLTFLoader().parse(decode(data.glb || ''), '', function (gltf) {
      try {
        part = gltf.scene;
        scene.add(part);
        describe(part, gltf.parser.json);
        fit();
        render();
        requestAnimationFrame(function () {
          render();
          status.coverage = coverage();
          status.done = true;
          writeStatus();
        });
      } catch (e) { fail(e); }
    }, fail);
  } catch (e) { fail(e); }
})();
